// "Logo": the store version answer, the update offer and a failure during start-up.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/net/FakeWebBackend.h"
#include "engine/net/WebClient.h"
#include "engine/prefs/Preferences.h"
#include "framework/system/AndroidVersionChecker.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/scenes/scene/LogoScene.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIMessageWindow.h"
#include "tests/content/scenes/StartUpFixture.h"

namespace content_test {
namespace {

// Runs start-up from scene 0 against a fake store page and checks what happens in Logo once the
// store version is known. SetUp serves version 9.9.9 for the app's store address, so a test loads
// scene 0 and then pumps frames until the state it wants. The update offer is looked up by window
// path, while the inherited scenes list records each scene load in order. The preference keyed by
// the version string itself holds how often that version was offered; tests seed it before loading
// or read it afterwards.
std::string storePage(const std::string& version) {
    // The version text sits in the inner of two nested spans of the same class, directly followed
    // by its closing tag.
    return "Current Version<span class=\"htlgb\"><div><span class=\"htlgb\">" + version +
           "</span></div></span>" + std::string(100, ' ');
}

class LogoSceneTest : public StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        // No test here taps the agreement's accept button, so this is set before scene 0 loads.
        engine::Preferences::setInt("Prol", 1);
        engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea);
        m_web = std::make_shared<engine::FakeWebBackend>();
        engine::WebClient::useBackend(m_web);
        // Registered before any scene loads, so the answer is ready whenever start-up asks for the
        // page.
        m_web->always(Zelkor::AndroidVersionChecker::storeUrl(engine::Application::identifier()),
                      engine::FakeWebBackend::ok(storePage("9.9.9")));
    }
    // Gives an empty reference while the window manager does not exist yet, which lets runUntil
    // poll it from the first frame.
    static engine::Ref<tidewake::UIMessageWindow> offer() {
        engine::Ref<tidewake::GameUIManager> windows = tidewake::GameUIManager::instance();
        return windows ? windows->getWindowByPath<tidewake::UIMessageWindow>(
                             "UI/Window/UIUpdateMessageWindow/UIUpdateMessageWindow")
                       : engine::Ref<tidewake::UIMessageWindow>();
    }
    // Starts the game and waits in "Logo" for the offer.
    void startToTheOffer() {
        engine::SceneManager::loadScene(0);
        ASSERT_TRUE(runUntil([] { return offer().isValid(); }, 5.0f));
        frames(30);  // the window's fade
    }
    std::shared_ptr<engine::FakeWebBackend> m_web;
};

TEST_F(LogoSceneTest, AnOfferAnsweredYesOpensTheStorePageAndLoadsPlayOnce) {
    startToTheOffer();
    // Play is missing from the list: the next scene waits for the answer.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Agreement", "Start", "Logo"}));
    testing_support::UiInput ui(player(), input());
    ASSERT_TRUE(ui.click(*offer()->m_btnYes));
    ASSERT_TRUE(
        runUntil([] { return inPlayState(tidewake::PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"market://details?id=" + engine::Application::identifier()}));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Agreement", "Start", "Logo", "Play"}));
    EXPECT_EQ(engine::Preferences::getInt("9.9.9"), 1);  // counted once
}

TEST_F(LogoSceneTest, NoAfterYesLoadsNothingMore) {
    startToTheOffer();
    engine::Ref<tidewake::GameSceneManager> manager = tidewake::GameSceneManager::instance();
    engine::Ref<tidewake::LogoScene> logo;
    ASSERT_TRUE(manager->tryGetCurrentScene("Logo", logo));
    // Calls the handler directly instead of clicking, to reach the moment between the answer and
    // the scene change.
    offer()->onClickYes();
    // The answer runs once the window has closed (0.3 s).
    ASSERT_TRUE(runUntil([&] { return logo && logo->isVersionChecked(); }, 1.0f));
    logo->loadScene();  // the no or close answer arriving late
    ASSERT_TRUE(runUntil([] {
        return inPlayState(tidewake::PlayStateMachine::eCase::Cartoon) && !isLoading();
    })) << ::testing::PrintToString(scenes)
        << " loading " << isLoading() << " errors " << ::testing::PrintToString(errors())
        << ::testing::PrintToString(exceptions());
    // One more second of frames, so a second load of Play would show up in scenes.
    frames(60);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Agreement", "Start", "Logo", "Play"}));
}

TEST_F(LogoSceneTest, AStoreVersionOfferedUpToTheCommonLimitIsNotOfferedAgain) {
    // Common row 5 of the shipped data: 3 offers; this version was offered 3 times before.
    engine::Preferences::setInt("9.9.9", 3);
    engine::SceneManager::loadScene(0);
    ASSERT_TRUE(
        runUntil([] { return inPlayState(tidewake::PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Agreement", "Start", "Logo", "Play"}));
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    // Still 3: another offer would have counted it up to 4.
    EXPECT_EQ(engine::Preferences::getInt("9.9.9"), 3);
}

TEST_F(LogoSceneTest, AFailureDuringStartUpIsLoggedAndShown) {
    engine::SceneManager::loadScene(0);
    // Stops in Start because the list has to be changed before the pools are made from it.
    ASSERT_TRUE(runUntil([] { return engine::SceneManager::activeScene().name == "Start"; }));
    // A pool listed twice: making the pools throws.
    engine::Ref<tidewake::GamePoolManager> pools = tidewake::GamePoolManager::instance();
    ASSERT_FALSE(pools->m_gamePools.empty());
    pools->m_gamePools.push_back(pools->m_gamePools.front());
    ASSERT_TRUE(runUntil([] { return engine::SceneManager::activeScene().name == "Logo"; }));
    frames(60);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Start-up failed in Logo: "));
    engine::Ref<tidewake::UIMessageWindow> shown = offer();
    // The failure text appears in the same window path as the update offer, so offer() finds it.
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->m_desc->text().find("already been added"), std::string::npos) << shown->m_desc->text();
    EXPECT_EQ(engine::SceneManager::activeScene().name, "Logo");
}

}  // namespace
}  // namespace content_test

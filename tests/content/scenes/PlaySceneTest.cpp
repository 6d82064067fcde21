// "Play": the back key and the application pause rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/prefs/Preferences.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIMessageWindow.h"
#include "tests/content/scenes/StartUpFixture.h"
#include "tests/support/Tutorials.h"

namespace content_test {
namespace {

using tidewake::FishingStateMachine;
using tidewake::PlayStateMachine;

// Brings the game to a fully loaded Play scene in its cartoon, then forces play and fishing states
// to check the back key and the pause rules. The state is set directly through setStateCase, so no
// input or waiting is needed to reach it. Results are read from the message window, the time scale
// and the quit request.
class PlaySceneTest : public StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        // Being in the cartoon is not enough: loading has to be over too before a test sends
        // input.
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        testing_support::completeTutorials({tidewake::eTutorial::First});
    }
    // The quit question and windows opened with openMessageWindow share this path, so a test that
    // opens its own tells them apart by text.
    static engine::Ref<tidewake::UIMessageWindow> question() {
        return tidewake::GameUIManager::instance()->getWindowByPath<tidewake::UIMessageWindow>(
            "UI/Window/UIMessageWindow/UIMessageWindow");
    }
    void backKey() {
        testing_support::UiInput(player(), input()).backKey();
        frames(2);
    }
};

TEST_F(PlaySceneTest, TheBackKeyAsksToQuitOnlyInIdle) {
    backKey();  // in the cartoon: nothing
    EXPECT_FALSE(question());

    playScene()->setStateCase(PlayStateMachine::eCase::Idle);
    backKey();
    ASSERT_TRUE(question());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // fishing is idle: the game goes on behind it
    frames(30);
    // The answer is given after the fade, and the quit request is read only once the window has
    // had time to close.
    question()->onClickYes();
    frames(30);
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(PlaySceneTest, WithFishingBusyTheQuestionStopsTheGameAndNoResumesIt) {
    playScene()->setStateCase(PlayStateMachine::eCase::Idle);
    // Any busy fishing state other than Idle would be reached by play; here it is forced, with
    // play itself left at Idle.
    playScene()->fishingMgr()->setStateCase(FishingStateMachine::eCase::ControlPower);
    backKey();
    ASSERT_TRUE(question());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    frames(30);
    question()->onClickNo();
    frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::Application::isQuitRequested());
}

TEST_F(PlaySceneTest, AWindowInFrontTakesTheBackKeyUnlessItBlocksIt) {
    playScene()->setStateCase(PlayStateMachine::eCase::Idle);
    auto data = std::make_shared<tidewake::UIMessageWindowCreateData>();
    data->messageType = tidewake::UIMessageWindow::eType::Ok;
    data->desc = "blocking";
    data->useBlockEscapeKey = true;
    tidewake::GameUIManager::instance()->openMessageWindow(data);
    frames(30);
    backKey();
    frames(30);
    ASSERT_TRUE(question());
    // The text is still that of the first window, so the key neither closed it nor put the quit
    // question over it.
    EXPECT_EQ(question()->m_desc->text(), "blocking");

    // Clears the blocking window first, since the plain one uses the same path.
    question()->onClickYes();
    frames(30);
    auto plain = std::make_shared<tidewake::UIMessageWindowCreateData>();
    plain->messageType = tidewake::UIMessageWindow::eType::Ok;
    plain->desc = "plain";
    tidewake::GameUIManager::instance()->openMessageWindow(plain);
    backKey();  // while it fades in: nothing
    ASSERT_TRUE(question());
    frames(30);
    backKey();
    frames(30);
    EXPECT_FALSE(question());  // closed, and no quit question in its place
}

TEST_F(PlaySceneTest, PauseStopsTheGameOnlyWhileCastingOrReeling) {
    playScene()->setStateCase(PlayStateMachine::eCase::Idle);
    player().setPaused(true);
    // Play and fishing are both idle, so pausing the application leaves the time scale alone.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    player().setPaused(false);
    playScene()->fishingMgr()->setStateCase(FishingStateMachine::eCase::Casting);
    player().setPaused(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the pause window's stop
    player().setPaused(false);
}

}  // namespace
}  // namespace content_test

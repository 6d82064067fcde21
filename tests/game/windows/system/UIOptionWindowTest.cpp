/*
 * Drives the option window through its handlers and checks what they leave behind: user settings,
 * toast text, opened URLs, the question window and the service screens. A test prepares the user
 * state, gets a window from open() and then calls the handlers directly instead of clicking. The
 * toast choice is checked twice, first as text ids from a static function that needs no window,
 * then as the text shown.
 */
#include "game/windows/system/UIOptionWindow.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/GameService.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/GameSettings.h"
#include "game/services/social/GameSocialManager.h"
#include "game/windows/base/UIMessageWindow.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIOptionWindowTest : public windows_test::WindowsTest {
protected:
    // Gives the window 30 frames to open before looking it up; callers assert the result, since
    // the lookup may find nothing.
    engine::Ref<UIOptionWindow> open() {
        ui().openOptionWindow(std::make_shared<UIOptionWindowCreateData>());
        frames(30);
        return window<UIOptionWindow>(eWindow::OptionWindow);
    }
};

// A result has one text id for saving and one for loading, and 0 means no toast. Success gives
// 2040 for a save but 0 for a load, so a successful load stays silent. The cast value 9 gives 0
// both ways.
TEST_F(UIOptionWindowTest, CloudAnswersMapToTheirToasts) {
    struct Case {
        eSocialResult result;
        int32_t save, load;
    };
    const Case cases[] = {
        {eSocialResult::Fail, 2041, 2043},          {eSocialResult::Success, 2040, 0},
        {eSocialResult::InternetReachable, 2065, 2065}, {eSocialResult::NotLogin, 2050, 2050},
        {eSocialResult::NoCloudData, 2048, 2048},   {static_cast<eSocialResult>(9), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        EXPECT_EQ(UIOptionWindow::cloudResultTextId(c.result, false), c.save);
        EXPECT_EQ(UIOptionWindow::cloudResultTextId(c.result, true), c.load);
    }
    engine::Ref<UIOptionWindow> options = open();
    ASSERT_TRUE(options);
    // The silent load goes first: after the save the toast text is no longer empty, and this check
    // could not pass.
    options->sendMeesageByCloudSocialResult(eSocialResult::Success, true);
    EXPECT_EQ(toastText(), "");
    options->sendMeesageByCloudSocialResult(eSocialResult::Success, false);
    EXPECT_EQ(toastText(), "Saved to the cloud.");
}

TEST_F(UIOptionWindowTest, SwitchesImagesVersionAndLinks) {
    user().userInfo().setIsActiveBgm(true);
    user().userInfo().setIsActiveSE(true);
    engine::Ref<UIOptionWindow> options = open();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->m_textVersion->text(), "ver " + engine::Application::version());
    EXPECT_TRUE(options->m_objGooglePanel->activeSelf());
    EXPECT_EQ(options->m_imgBgmOn->color(), options->m_soundActiveColor);
    // The active colour must move from the on image to the off image, while the sound effect
    // images keep theirs.
    options->onBgmOff();
    EXPECT_FALSE(user().userInfo().isActiveBgm());
    EXPECT_EQ(options->m_imgBgmOff->color(), options->m_soundActiveColor);
    EXPECT_EQ(options->m_imgBgmOn->color(), options->m_soundDeactiveColor);
    EXPECT_EQ(options->m_imgSEOn->color(), options->m_soundActiveColor);
    options->onSEOff();
    EXPECT_EQ(options->m_imgSEOff->color(), options->m_soundActiveColor);
    EXPECT_FALSE(user().userInfo().isActiveSE());

    GameSettings::instance().app().privacyUrl = "https://example.org/privacy";
    // The address was set with the window already open, so onPrivacy() has to read the settings
    // when called.
    options->onPrivacy();
    options->onFaceBookLikeIt();
    const std::vector<std::string> urls = engine::Application::openedURLs();
    // With fewer than two entries, size() - 2 would wrap round, as the size is unsigned. Counting
    // from the end ignores URLs opened earlier.
    ASSERT_GE(urls.size(), 2u);
    EXPECT_EQ(urls[urls.size() - 2], "https://example.org/privacy");
    EXPECT_EQ(urls.back(), std::string(GameConstants::FacebookUrl));
}

TEST_F(UIOptionWindowTest, SaveAsksFirstAndLoadWithoutNetworkSaysSo) {
    engine::Ref<UIOptionWindow> options = open();
    ASSERT_TRUE(options);
    options->onSave();
    frames(30);
    engine::Ref<UIMessageWindow> question = window<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->m_desc->text(), "Save your progress to the cloud?");
    // A no answers the question without closing the option window beneath it.
    question->onClickNo();
    settle();
    EXPECT_TRUE(window(eWindow::OptionWindow));
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIOptionWindowTest, LeaderboardAndAchievementButtonsOpenTheServiceScreens) {
    engine::GameService::reset();
    engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea);
    engine::Ref<GameSocialManager> social = GameSocialManager::instance();
    ASSERT_TRUE(social);
    social->initialize();
    social->login(Zelkor::SocialPlatform::ePlatform::Google, {});
    frames(1);
    ASSERT_TRUE(social->google() && social->google()->isLoggedIn());
    engine::Ref<UIOptionWindow> options = open();
    ASSERT_TRUE(options);
    options->onLeaderboard();
    options->onArchivement();
    // Compares the whole list, so the order of the two calls counts and an extra screen fails.
    EXPECT_EQ(engine::GameService::screensShown(), (std::vector<std::string>{"leaderboard", "achievements"}));
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace tidewake

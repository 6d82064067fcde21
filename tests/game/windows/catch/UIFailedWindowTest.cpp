/*
 * Checks what a failed catch does to the bait: opening the window takes it from the user and shows
 * its size as stars, and a rewarded video gives it back. A test picks the bait through open(),
 * asks for a video with onAdsRecovery() and plays the reply with reward(). Whether the window is
 * still open when the reply comes decides if the bait returns.
 */
#include "game/windows/catch/UIFailedWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/enums/eString.h"
#include "game/data/text/StringHelper.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIFailedWindowTest : public windows_test::WindowsTest {
protected:
    // The bait has to be set before the window opens, because opening is what takes it; by the
    // time this returns the user's bait is None.
    engine::Ref<UIFailedWindow> open(eSizeType bait) {
        user().userStatus().setEBaitSize(bait);
        ui().openFailedWindow(std::make_shared<UIFailedWindowCreateData>());
        engine::Ref<UIFailedWindow> failed = window<UIFailedWindow>(eWindow::FailedlWindow);
        fade();
        return failed;
    }
    static int shownStars(const UIFailedWindow& w) {
        int n = 0;
        for (const auto& star : w.m_imgStars) n += star->sceneObject().activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(UIFailedWindowTest, TheBaitIsTakenAndComesBackOnceAfterAReward) {
    engine::Ref<UIFailedWindow> failed = open(eSizeType::Big);
    ASSERT_TRUE(failed);
    EXPECT_EQ(shownStars(*failed), 3);
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::None);
    // A double tap asks twice; the rewards give the bait back once.
    failed->onAdsRecovery();
    failed->onAdsRecovery();
    // Both taps reach the ad bridge, so the limit has to hold on the reply side: the first reward
    // restores the bait, and the second must add nothing.
    EXPECT_EQ(videosAsked(), 2);
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::None);
    reward();
    reward();
    fade();
    EXPECT_FALSE(ui().isOpenedByPath(std::string(eWindow::FailedlWindow)));
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::Big);
    EXPECT_EQ(toastText(), StringHelper::get(eString::SuccessUpgradeBaitGrade, std::string("★★★")));
    // The one window left is the toast; the failed window has closed.
    EXPECT_EQ(ui().windowCount(), 1);
}

TEST_F(UIFailedWindowTest, ClosedWithoutAVideoTheBaitStaysLostEvenIfTheRewardComesLater) {
    engine::Ref<UIFailedWindow> failed = open(eSizeType::Small);
    failed->onAdsRecovery();
    uiInput().tap({5.0f, 5.0f});  // outside the body: the game window's close
    fade();
    // The reference turns empty once its window is destroyed, which shows that the reply below
    // arrives after the window is gone.
    EXPECT_FALSE(failed);
    reward();
    fade();
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::None);
    EXPECT_EQ(ui().windowCount(), 0);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIFailedWindowTest, NoBaitShowsNoStarsAndRecoversNone) {
    engine::Ref<UIFailedWindow> failed = open(eSizeType::None);
    EXPECT_EQ(shownStars(*failed), 0);
    failed->onAdsRecovery();
    reward();
    fade();
    EXPECT_EQ(user().userStatus().eBaitSize(), eSizeType::None);
    // The reward still runs through to the toast, but with no stars in its text.
    EXPECT_EQ(toastText(), StringHelper::get(eString::SuccessUpgradeBaitGrade, std::string()));
}

}  // namespace
}  // namespace tidewake

#include "game/windows/shop/UINotEnoughGoldWindow.h"

#include <gtest/gtest.h>

#include "engine/text/WallClock.h"
#include "framework/math/SystemRandom.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"
#include "game/windows/base/UIGoldToastWindow.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UINotEnoughGoldWindowTest : public windows_test::WindowsTest {
protected:
    engine::Ref<UINotEnoughGoldWindow> open(int64_t missing) {
        setGold(0);
        ui().openNotEnoughGoldWindow(missing);
        frames(30);
        return window<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow);
    }
    static ScheduleWork* work() {
        return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsShop, 2);
    }
};

TEST_F(UINotEnoughGoldWindowTest, TheMissingGoldAndTheRewardRange) {
    engine::Ref<UINotEnoughGoldWindow> offer = open(1234);
    ASSERT_TRUE(offer);
    // The missing amount in plain digits, ungrouped.
    EXPECT_EQ(offer->m_textDesc->text(), "You need 1234 more gold.\nVisit the shop for more gold?");
    EXPECT_EQ(offer->m_textReward->text(), "700 ~ 1,500");  // the free-gold reward row, as on the shop's card
    EXPECT_EQ(offer->m_textAdsRemainTime->text(), "");
    EXPECT_TRUE(offer->m_objAdsButton->activeSelf());
    EXPECT_FALSE(offer->useBlur());
    offer->onClose();
    settle();

    user().userInfo().setIsNoAds(true);
    offer = open(1);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->m_objAdsButton->activeSelf());
}

TEST_F(UINotEnoughGoldWindowTest, AdvertisementGoldGrantsAndStartsTheCoolDownOnce) {
    engine::Ref<UINotEnoughGoldWindow> offer = open(500);
    ASSERT_TRUE(offer);
    offer->onAdsGold();
    EXPECT_EQ(user().userCurrency().gold(), 0);  // nothing before the reward
    reward();
    const int64_t first = user().userCurrency().gold();
    EXPECT_GE(first, 700);
    EXPECT_LT(first, 1500);
    ASSERT_NE(work(), nullptr);
    const engine::DateTime start = work()->StartTime();
    engine::Ref<UIGoldToastWindow> toast = window<UIGoldToastWindow>(eWindow::GoldToastWindow);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->m_desc->text(), "Got Gold!");
    settle();

    // A second claim during the cool-down also pays and keeps the cool-down's start.
    engine::WallClock::setFixed(engine::WallClock::now() + engine::TimeSpan::fromSeconds(60));
    offer->onAdsGold();
    reward();
    EXPECT_GT(user().userCurrency().gold(), first);
    EXPECT_EQ(work()->StartTime(), start);
    settle();

    // An open window shows the remaining time once enabled again.
    offer->setEnabled(false);
    offer->setEnabled(true);
    frames(2);
    EXPECT_FALSE(offer->m_textAdsRemainTime->text().empty());
}

TEST_F(UINotEnoughGoldWindowTest, AClosedWindowsRewardStillPaysOnce) {
    engine::Ref<UINotEnoughGoldWindow> offer = open(500);
    ASSERT_TRUE(offer);
    offer->onAdsGold();
    offer->onClose();
    settle();
    EXPECT_FALSE(window(eWindow::NotEnoughGoldWindow));
    reward();
    const int64_t paid = user().userCurrency().gold();
    EXPECT_GE(paid, 700);
    EXPECT_LT(paid, 1500);
    EXPECT_NE(work(), nullptr);
    settle();
    reward();  // a second report of the same video pays nothing more
    EXPECT_EQ(user().userCurrency().gold(), paid);
}

TEST_F(UINotEnoughGoldWindowTest, YesOpensTheShop) {
    engine::Ref<UINotEnoughGoldWindow> offer = open(500);
    ASSERT_TRUE(offer);
    offer->onClickYes();
    settle();
    EXPECT_TRUE(window(eWindow::ShopWindow));
    EXPECT_FALSE(window(eWindow::NotEnoughGoldWindow));
}

}  // namespace
}  // namespace tidewake

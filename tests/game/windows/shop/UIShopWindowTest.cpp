#include "game/windows/shop/UIShopWindow.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/text/WallClock.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTable.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/scheduler/eScheduler.h"
#include "game/shell/services/InAppManager.h"
#include "game/shell/tab/UIWindowTabItem.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/shell/window/UIGoldToastWindow.h"
#include "game/windows/shop/UIShopAdsLayoutGroupItem.h"
#include "game/windows/shop/UIShopInAppLayoutGroupItem.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIShopWindowTest : public windows_test::WindowsTest {
protected:
    engine::Ref<UIShopWindow> open(eShopTab tab = eShopTab::Special) {
        auto data = std::make_shared<UIShopWindowCreateData>();
        data->tabId = static_cast<int32_t>(tab);
        ui().openShopWindow(data);
        frames(40);
        return window<UIShopWindow>(eWindow::ShopWindow);
    }
    // The goods card of that Shop row.
    template <class T = UIShopLayoutGroupItem>
    static engine::Ref<T> card(const engine::Ref<UIShopWindow>& shop, int32_t rowId) {
        for (const auto& item : shop->uiShopLayoutGroup()->getEnumerator()) {
            auto* goods = dynamic_cast<T*>(item.get());
            if (goods && goods->shopRow() && goods->shopRow()->id() == rowId) return engine::Ref<T>(goods);
        }
        return {};
    }
    static bool shown(const engine::Ref<UIShopLayoutGroupItem>& c) { return c && c->sceneObject().activeSelf(); }
    static std::string goldToast() {
        auto toast = window<UIGoldToastWindow>(eWindow::GoldToastWindow);
        return toast && toast->m_desc ? toast->m_desc->text() : std::string();
    }
    static void online() { engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea); }
};

TEST_F(UIShopWindowTest, CardsOfTheActiveRowsWithTheirKindsAndRangeTexts) {
    engine::Ref<UIShopWindow> shop = open();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->m_tab->selectTabItemId(), 3);
    ASSERT_EQ(shop->uiShopLayoutGroup()->itemCount(), 7);
    // Row 1: free gold, the reward of the not-enough-gold window's video too, 700 to 1,500 with
    // 1,500 excluded as the card grants it (the blanks around the range stay).
    ASSERT_TRUE(card<UIShopAdsLayoutGroupItem>(shop, 1));
    EXPECT_EQ(card(shop, 1)->m_textDesc->text(), "Watch a video for 700 ~ 1,500 gold!");
    EXPECT_EQ(card(shop, 1)->m_textTitle->text(), "Free Gold");
    // Row 2: 5,000 .. 5,000 is one amount; a store card.
    ASSERT_TRUE(card<UIShopInAppLayoutGroupItem>(shop, 2));
    EXPECT_EQ(card(shop, 2)->m_textDesc->text(), "5,000 gold");
    EXPECT_EQ(card<UIShopInAppLayoutGroupItem>(shop, 2)->productId(), "com.tidewake.game.gold_pouch");
    // Not a gold reward: the plain description.
    EXPECT_EQ(card(shop, 5)->m_textDesc->text(), "Removes ads and lets you sell your catch anywhere.");
    EXPECT_NE(card(shop, 2)->m_imgIcon->sprite(), nullptr);
    EXPECT_TRUE(errors().empty());
}

TEST_F(UIShopWindowTest, TheOpenersTab) {
    EXPECT_EQ(open(eShopTab::OptionItem)->m_tab->selectTabItemId(), 0);
    settle();
    ui().openShopWindow(std::make_shared<UIGameWindowCreateData>());  // a plain record: tab 0
    frames(40);
    EXPECT_EQ(window<UIShopWindow>(eWindow::ShopWindow)->m_tab->selectTabItemId(), 0);
}

TEST_F(UIShopWindowTest, EveryOpeningOffersTheOptionItemTutorialUntilItIsCleared) {
    TutorialManager& tutorials = TutorialManager::instance();
    for (eShopTab tab : {eShopTab::OptionItem, eShopTab::Special}) {
        engine::Ref<UIShopWindow> shop = open(tab);
        ASSERT_TRUE(tutorials.isRunning());
        EXPECT_EQ(tutorials.current()->tableId(), 500);
        tutorials.Dispose();
        shop->onClose();
        settle();
    }
    user().userTutorial().complete(500);
    ASSERT_TRUE(open());
    EXPECT_FALSE(tutorials.isRunning());
}

TEST_F(UIShopWindowTest, NoAdsHidesNoAdsGoodsPackagesWithNoAdsAndAdvertisedGoods) {
    user().userInfo().setIsNoAds(true);
    engine::Ref<UIShopWindow> shop = open();
    EXPECT_FALSE(shown(card(shop, 1)));  // paid by a video
    EXPECT_TRUE(shown(card(shop, 2)));
    EXPECT_FALSE(shown(card(shop, 5)));  // no-ads
    EXPECT_FALSE(shown(card(shop, 6)));  // a package with no-ads
    EXPECT_TRUE(shown(card(shop, 7)));   // a package of gold only
}

TEST_F(UIShopWindowTest, FreeGoldIsPaidOnceAVideoInItsRangeAfterTheReward) {
    engine::Ref<UIShopWindow> shop = open();
    setGold(0);
    engine::Ref<UIShopAdsLayoutGroupItem> freeGold = card<UIShopAdsLayoutGroupItem>(shop, 1);
    freeGold->onClick();
    freeGold->onClick();  // a double tap asks once more; one video still pays once
    EXPECT_EQ(user().userCurrency().gold(), 0);
    reward();
    const int64_t first = user().userCurrency().gold();
    EXPECT_GE(first, 700);
    EXPECT_LE(first, 1499);
    // The grant is the card's own range; its text is its reward row's, which must say the same
    // (maximum excluded, as the not-enough-gold window's video reads that row).
    auto row = GameTableManager::instance().getRow<RewardRow>(eTable::Reward, freeGold->shopRow()->rewardId());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->minCount(), UIShopAdsLayoutGroupItem::MinGiftGold);
    EXPECT_EQ(row->maxCount(), UIShopAdsLayoutGroupItem::MaxGiftGold);
    EXPECT_EQ(goldToast(), "Got Gold!");
    reward();  // a second reply without a new request
    EXPECT_EQ(user().userCurrency().gold(), first);
    settle();
    // A second claim is a second video.
    freeGold->onClick();
    reward();
    EXPECT_GT(user().userCurrency().gold(), first);
}

TEST_F(UIShopWindowTest, FreeGoldShowsTheTimerWhileItRunsThenGet) {
    engine::Ref<UIShopWindow> shop = open();
    engine::Ref<UIShopAdsLayoutGroupItem> freeGold = card<UIShopAdsLayoutGroupItem>(shop, 1);
    // No timer: "Get", and the update stops.
    EXPECT_FALSE(freeGold->canUpdate());
    EXPECT_EQ(freeGold->m_textRemainTime->text(), "Get");

    // A running cool-down (frames count it, as the start-up's scheduler does) shows on the card
    // once it is enabled again.
    engine::Ref<GameSchedulerManager> schedulers = GameSchedulerManager::instance();
    schedulers->Initialize();
    schedulers->CreateScheduler(eScheduler::AdsShop, 2, engine::WallClock::now(), engine::TimeSpan::fromSeconds(2),
                                [](int32_t) {}, false);
    freeGold->setEnabled(false);
    freeGold->setEnabled(true);
    frames(3);
    EXPECT_TRUE(freeGold->canUpdate());
    EXPECT_EQ(freeGold->m_textRemainTime->text(), "0:01");

    // Once the cool-down has run out: "Get" again, and the update stops.
    frames(150);
    EXPECT_EQ(schedulers->GetScheduleWork(eScheduler::AdsShop, 2), nullptr);
    EXPECT_FALSE(freeGold->canUpdate());
    EXPECT_EQ(freeGold->m_textRemainTime->text(), "Get");
}

TEST_F(UIShopWindowTest, AStorePurchaseDeliversItsGoodsOnceThroughTheSavingSetters) {
    online();
    engine::Ref<UIShopWindow> shop = open();
    setGold(0);
    InAppManager& store = *InAppManager::instance();
    card<UIShopInAppLayoutGroupItem>(shop, 2)->onClick();
    EXPECT_EQ(user().userCurrency().gold(), 0);
    store.completePurchase(true);
    EXPECT_EQ(user().userCurrency().gold(), 5000);
    EXPECT_EQ(goldToast(), "Got Gold!");
    store.completePurchase(true);  // nothing under way any more
    EXPECT_EQ(user().userCurrency().gold(), 5000);
    settle();

    // The starter package: no-ads and 20,000 gold; the open shop hides what no longer applies.
    shop = open();
    card<UIShopInAppLayoutGroupItem>(shop, 6)->onClick();
    store.completePurchase(true);
    EXPECT_TRUE(user().userInfo().isNoAds());
    EXPECT_EQ(user().userCurrency().gold(), 25000);
    EXPECT_FALSE(shown(card(shop, 1)));
    EXPECT_FALSE(shown(card(shop, 6)));
    EXPECT_TRUE(errors().empty());
}

TEST_F(UIShopWindowTest, APurchaseThatCompletesAfterTheShopClosedStillDelivers) {
    online();
    engine::Ref<UIShopWindow> shop = open();
    card<UIShopInAppLayoutGroupItem>(shop, 5)->onClick();  // no-ads
    shop->onClose();
    settle();
    EXPECT_FALSE(shop);
    InAppManager::instance()->completePurchase(true);
    EXPECT_TRUE(user().userInfo().isNoAds());
    EXPECT_EQ(toastText(), "Got No Ads!");
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIShopWindowTest, TabMarkers) {
    engine::Ref<UIShopWindow> shop = open();
    auto marker = [&](eShopTab tab) {
        auto item = shop->m_tab->getTabItem(static_cast<int32_t>(tab));
        return dynamic_cast<UIWindowTabItem&>(*item.get()).m_uiMarker->sceneObject().activeSelf();
    };
    setGold(0);
    shop->refreshMarker();
    EXPECT_FALSE(marker(eShopTab::OptionItem));
    EXPECT_FALSE(marker(eShopTab::Boat));
    EXPECT_FALSE(marker(eShopTab::Special));
    setGold(1000000);
    shop->refreshMarker();
    EXPECT_TRUE(marker(eShopTab::OptionItem));
    EXPECT_TRUE(marker(eShopTab::Boat));
    EXPECT_FALSE(marker(eShopTab::Crew));  // as authored
    EXPECT_FALSE(marker(eShopTab::Special));
}

}  // namespace
}  // namespace tidewake

#include "game/windows/list/UIOptionItemLayoutGroup.h"

#include <gtest/gtest.h>

#include "content/windows/GearListBuild.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/OptionItemTable.h"
#include "game/windows/base/UIMessageWindow.h"
#include "game/windows/shop/UINotEnoughGoldWindow.h"
#include "game/windows/list/UIOptionItemLayoutGroupItem.h"
#include "game/windows/shop/UIShopWindow.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIOptionItemLayoutGroupTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        ui().openShopWindow(data());
        // The window is looked up only after these frames have run, so that its list is there to
        // be taken.
        frames(30);
        // The shop's own list: the refresh messages reach it through the window.
        engine::Ref<UIShopWindow> shop = window<UIShopWindow>(eWindow::ShopWindow);
        // Without a shop the list stays empty, and card() dereferences it unchecked, so every test
        // here depends on the shop having opened.
        if (shop) list = shop->uiOptionItemLayoutGroup();
    }
    engine::Ref<UIOptionItemLayoutGroupItem> card(eAbilityType type, int32_t id) const {
        // Both keys have to match: id 5 is found under HideBait but gives an empty reference under
        // BaitGuard.
        return list->getItemByTableId(type, id);
    }
    engine::Ref<UIOptionItemLayoutGroup> list;
};

TEST_F(UIOptionItemLayoutGroupTest, ACardPerItemInTheSubListOfItsAbility) {
    // The outer group holds no cards of its own; they sit in the three sub-lists, and
    // getItemByTableId on the outer group still reaches them.
    EXPECT_EQ(list->itemCount(), 0);
    EXPECT_EQ(list->m_uiBaitGuardLayoutGroup->itemCount(), 3);
    // Bait grades stop at 3 (a Huge fish bites a grade-3 bait); item 10 is the fourth hide-bait.
    EXPECT_EQ(list->m_uiHideBaitLayoutGroup->itemCount(), 4);
    EXPECT_EQ(list->m_uiHookLayoutGroup->itemCount(), 3);
    EXPECT_TRUE(card(eAbilityType::HideBait, 5));
    EXPECT_FALSE(card(eAbilityType::BaitGuard, 5));
    EXPECT_FALSE(card(eAbilityType::Fish, 1));
    engine::Ref<UIOptionItemLayoutGroupItem> guard = card(eAbilityType::BaitGuard, 2);
    EXPECT_EQ(guard->m_textPrice->text(), "300");
    EXPECT_EQ(guard->m_textCount->text(), "0");
    // With a count of 0 the card offers buying; the equip button and the equipped panel stay
    // hidden.
    EXPECT_TRUE(guard->m_btnBuy->sceneObject().activeSelf());
    EXPECT_FALSE(guard->m_btnEquip->sceneObject().activeSelf());
    EXPECT_FALSE(guard->m_objEquippedPanel->activeSelf());
    EXPECT_NE(guard->m_imgItemIcon->sprite(), nullptr);
}

TEST_F(UIOptionItemLayoutGroupTest, AHideBaitPurchaseReplacesTheEquippedOne) {
    // Enough for both purchases: 1000 - 60 = 940, then 940 - 200 = 740.
    setGold(1000);
    card(eAbilityType::HideBait, 4)->onBuy();  // 60
    EXPECT_EQ(user().userCurrency().gold(), 940);
    EXPECT_EQ(user().userOptionItem().getCount(4), 1);
    EXPECT_TRUE(user().userOptionItem().isEquip(4));
    EXPECT_TRUE(card(eAbilityType::HideBait, 4)->m_objEquippedPanel->activeSelf());
    EXPECT_FALSE(card(eAbilityType::HideBait, 4)->m_imgDefaultPanel->enabled());
    EXPECT_EQ(card(eAbilityType::HideBait, 4)->m_textCount->text(), "1");
    settle();
    card(eAbilityType::HideBait, 5)->onBuy();  // 200
    EXPECT_EQ(user().userCurrency().gold(), 740);
    EXPECT_TRUE(user().userOptionItem().isEquip(5));
    // One hide-bait is equipped at a time, so buying item 5 takes the equipped state from item 4,
    // whose card goes back to its buy button without being touched itself.
    EXPECT_FALSE(user().userOptionItem().isEquip(4));
    EXPECT_TRUE(card(eAbilityType::HideBait, 5)->m_objEquippedPanel->activeSelf());
    EXPECT_TRUE(card(eAbilityType::HideBait, 4)->m_btnBuy->sceneObject().activeSelf());
    EXPECT_FALSE(card(eAbilityType::HideBait, 4)->m_objEquippedPanel->activeSelf());
}

TEST_F(UIOptionItemLayoutGroupTest, ABaitGradeAsksFirstAndChecksTheGoldAgainOnYes) {
    setGold(300);
    engine::Ref<UIOptionItemLayoutGroupItem> hook = card(eAbilityType::BaitGrade, 8);  // 250
    hook->onBuy();
    frames(30);
    engine::Ref<UIMessageWindow> question = window<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->m_desc->text(), "The new lure replaces the one on your hook. Buy it?");
    // Asking costs nothing: gold moves only after a yes.
    EXPECT_EQ(user().userCurrency().gold(), 300);
    question->onClickNo();
    settle();
    EXPECT_EQ(user().userCurrency().gold(), 300);
    EXPECT_EQ(user().userOptionItem().getCount(8), 0);

    // The gold falls below the price while the question is open: yes offers the missing gold.
    hook->onBuy();
    frames(30);
    question = window<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_TRUE(question);
    // Lowered after the question has opened, so the check made on the tap saw 300 against a price
    // of 250. Only a second check on yes can notice that 100 is too little.
    setGold(100);
    question->onClickYes();
    settle();
    EXPECT_EQ(user().userCurrency().gold(), 100);
    EXPECT_EQ(user().userOptionItem().getCount(8), 0);
    ASSERT_TRUE(window<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow));
    // The gold offer has to be out of the way before the next attempt starts from a clean screen.
    window<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow)->onClose();
    settle();

    setGold(300);
    hook->onBuy();
    frames(30);
    question = window<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_TRUE(question);
    question->onClickYes();
    frames(30);
    // 300 - 250 = 50, and the new bait grade is equipped by the purchase itself.
    EXPECT_EQ(user().userCurrency().gold(), 50);
    EXPECT_EQ(user().userOptionItem().getCount(8), 1);
    EXPECT_TRUE(user().userOptionItem().isEquip(8));
}

TEST_F(UIOptionItemLayoutGroupTest, AtTheMaximumCountNothingIsCharged) {
    user().userOptionItem().acquire(1, 3);  // max 3
    // Far more than needed, so a lack of gold cannot be the reason the count stays at 3.
    setGold(1000);
    card(eAbilityType::BaitGuard, 1)->onBuy();
    EXPECT_EQ(user().userCurrency().gold(), 1000);
    EXPECT_EQ(user().userOptionItem().getCount(1), 3);
}

TEST_F(UIOptionItemLayoutGroupTest, DescriptionsTruncateTheAbilityValue) {
    // Fractional values (the shipped rows are whole): a guard of 2.9 and a hide of 6.75.
    GameTableManager::instance().getTable<OptionItemTable>(eTable::OptionItem)->loadText(
        "id\tnameId\tdescId\tresId\tspriteName\tprice\tmaxCount\teAbilityType\tabilityValue\n"
        "98\t4305\t4355\t62002\ticon_item_hidebait_6\t200\t3\t2\t6.75\n"
        "99\t4302\t4352\t62001\ticon_item_baitguard_2\t300\t3\t1\t2.9\n",
        "", "");
    struct Case {
        eAbilityType type;
        int32_t shownId, tableId;
        const char* desc;
    };
    for (const Case& c : {Case{eAbilityType::BaitGuard, 2, 99, "Fish up to size 2 stay away from the bait."},
                          Case{eAbilityType::HideBait, 5, 98, "Hides the bait from every fish for 6 seconds after it lands."}}) {
        SCOPED_TRACE(c.tableId);
        engine::Ref<UIOptionItemLayoutGroupItem> item = card(c.type, c.shownId);
        ASSERT_TRUE(item);
        auto data = std::make_shared<UIOptionItemLayoutGroupItemCreateData>();
        data->tableId = c.tableId;
        item->initialize(data);
        EXPECT_EQ(item->m_textDesc->text(), c.desc);
    }
    // The hook's description takes no value.
    EXPECT_FALSE(card(eAbilityType::BaitGrade, 7)->m_textDesc->text().empty());
}

}  // namespace
}  // namespace tidewake

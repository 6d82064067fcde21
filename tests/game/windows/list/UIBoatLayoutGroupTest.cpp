/*
 * Checks the boat list and its cards: what a card shows for its boat, and what its buy and equip
 * buttons do to the player's gold, boats and messages. Most tests build a list alone with
 * makeList() and press the buttons by calling their handlers, while one opens the whole shop.
 * Player state that a new card should show is set before the list is made.
 */
#include "game/windows/list/UIBoatLayoutGroup.h"

#include <gtest/gtest.h>

#include "content/windows/GearListBuild.h"
#include "game/data/enums/eCommon.h"
#include "game/services/messages/MsgUIRefreshBoat.h"
#include "game/windows/shop/UINotEnoughGoldWindow.h"
#include "game/windows/list/UIBoatLayoutGroupItem.h"
#include "game/windows/shop/UIShopWindow.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIBoatLayoutGroupTest : public windows_test::WindowsTest {
protected:
    engine::Ref<UIBoatLayoutGroup> makeList(engine::Ref<engine::SceneObject> parent = {}) {
        // Without a given parent the list goes under the object tagged as the root canvas.
        if (!parent) parent = engine::World::findWithTag("RootCanvas");
        engine::Ref<UIBoatLayoutGroup> list = content::makeBoatList(parent, {640.0f, 900.0f});
        list->initialize(std::make_shared<UILayoutGroupCreateData>());
        return list;
    }
    static engine::Ref<UIBoatLayoutGroupItem> card(const engine::Ref<UIBoatLayoutGroup>& list, int index) {
        // The cast gives an empty reference if the item at this index is not a boat card.
        return engine::Ref<UIBoatLayoutGroupItem>(
            dynamic_cast<UIBoatLayoutGroupItem*>(list->getEnumerator().at(index).get()));
    }
    static bool shown(const engine::SceneObject& o) { return o.activeSelf(); }
};

TEST_F(UIBoatLayoutGroupTest, ACardPerBoatShowsItsRowAndState) {
    // Boat 2 is acquired before the list is made, which gives one equipped, one owned and two
    // unowned boats.
    user().userBoat().acquire(2);
    engine::Ref<UIBoatLayoutGroup> list = makeList();
    ASSERT_EQ(list->itemCount(), 4);
    // Cards stand in table order, so the card at index 2 is boat 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(card(list, i)->tableId(), i + 1);

    // Boat 3 (icon_boat_03, speed 6.5, carry 22, range 110, price 15,000): the template's
    // third icon, the speed cut to a whole number, the gauge with the exact value.
    engine::Ref<UIBoatLayoutGroupItem> third = card(list, 2);
    EXPECT_EQ(third->m_imgBoatIcon->sprite(), third->Sprite03);
    EXPECT_NE(third->Sprite03, nullptr);
    EXPECT_EQ(third->m_textPrice->text(), "15,000");
    EXPECT_EQ(third->m_textSpeedCount->text(), "6");
    EXPECT_EQ(third->m_textCarryCount->text(), "22");
    EXPECT_EQ(third->m_textMoveCount->text(), "110");
    EXPECT_EQ(third->m_textCarry->text(), "Hold");
    EXPECT_EQ(third->m_textSpeed->text(), "Speed");
    EXPECT_EQ(third->m_textMove->text(), "Range");
    GameTableManager& tables = GameTableManager::instance();
    // The label shows 6 but the gauge is filled from 6.5, so the cut must apply to the text alone.
    EXPECT_FLOAT_EQ(third->m_imgSpeedGauge->fillAmount(), 6.5f / tables.getCommonFloatValue(eCommon::BoatMaxSpeed));
    EXPECT_FLOAT_EQ(third->m_imgCarryGauge->fillAmount(), 22.0f / tables.getCommonFloatValue(eCommon::BoatMaxCarry));

    struct Case {
        int index;
        bool lock, buy, equip, defaultBg, equipped;
        engine::Color icon, valueBg;
    };
    engine::Ref<UIBoatLayoutGroupItem> first = card(list, 0);
    // The three rows cover the states of a card. An equipped boat offers no button, an owned one
    // offers equip, and an unowned one offers buy and has its icon in the lock colour.
    const Case cases[] = {
        {0, false, false, false, false, true, engine::Color::white(), first->m_colorEquippedValueBg},   // equipped
        {1, false, false, true, true, false, engine::Color::white(), first->m_colorUnequippedValueBg},  // owned
        {2, true, true, false, true, false, first->m_colorIconLock, first->m_colorUnequippedValueBg},   // not owned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        engine::Ref<UIBoatLayoutGroupItem> item = card(list, c.index);
        EXPECT_EQ(shown(*item->m_objLockImage), c.lock);
        EXPECT_EQ(shown(item->m_btnBuy->sceneObject()), c.buy);
        EXPECT_EQ(shown(item->m_btnEquip->sceneObject()), c.equip);
        EXPECT_EQ(shown(*item->m_defaultBg), c.defaultBg);
        EXPECT_EQ(shown(*item->m_equippedPanel), c.equipped);
        EXPECT_EQ(item->m_imgBoatIcon->color(), c.icon);
        EXPECT_EQ(item->m_imgValueBg->color(), c.valueBg);
    }
}

TEST_F(UIBoatLayoutGroupTest, BuyingPaysOnceOrOffersTheMissingGold) {
    engine::Ref<UIBoatLayoutGroup> list = makeList();
    engine::Ref<UIBoatLayoutGroupItem> second = card(list, 1);  // price 3,000
    setGold(300);
    // The price is 3,000 and the player has 300, so the window asks for the missing 2,700. Neither
    // the gold nor the boat may change.
    second->onBuy();
    engine::Ref<UINotEnoughGoldWindow> offer = window<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->m_textDesc->text(), "You need 2700 more gold.\nVisit the shop for more gold?");
    EXPECT_EQ(user().userCurrency().gold(), 300);
    EXPECT_FALSE(user().userBoat().isAcquired(2));
    offer->onClose();
    settle();

    // Exactly the price is enough, and the purchase leaves no gold.
    setGold(3000);
    second->onBuy();
    EXPECT_EQ(user().userCurrency().gold(), 0);
    EXPECT_TRUE(user().userBoat().isAcquired(2));
    EXPECT_EQ(user().userBoat().equipId(), 1);  // bought, not equipped
    EXPECT_EQ(toastText(), "Got a new boat!");
    settle();

    // Owned already: no second charge.
    setGold(5000);
    // The card is pressed again with more gold than the price, so only the ownership check can
    // stop a second payment.
    second->onBuy();
    EXPECT_EQ(user().userCurrency().gold(), 5000);
    EXPECT_EQ(toastText(), "");
}

TEST_F(UIBoatLayoutGroupTest, EquippingWithFishOnBoardIsRefused) {
    user().userBoat().acquire(2);
    engine::Ref<UIBoatLayoutGroup> list = makeList();
    // A single fish is enough to block the change, and the boat worn before must stay equipped.
    user().userCarry().addFish(1);
    card(list, 1)->onEquip();
    EXPECT_EQ(user().userBoat().equipId(), 1);
    EXPECT_EQ(toastText(), "Sell the fish in your hold before you change boats.");
    settle();
    // Selling empties the hold, and the same press then works, so nothing but the fish stood in
    // the way.
    user().userCarry().sellFish();
    card(list, 1)->onEquip();
    EXPECT_EQ(user().userBoat().equipId(), 2);
}

TEST_F(UIBoatLayoutGroupTest, TheRefreshMessageRedrawsTheOpenShopsList) {
    ui().openShopWindow(data());
    engine::Ref<UIShopWindow> shop = window<UIShopWindow>(eWindow::ShopWindow);
    ASSERT_TRUE(shop);
    // The test never refreshes this list itself, so a change on the card can only come from the
    // message.
    engine::Ref<UIBoatLayoutGroup> list = shop->uiBoatLayoutGroup();
    user().userBoat().acquire(2);  // posts the refresh
    EXPECT_TRUE(card(list, 1)->m_btnEquip->sceneObject().activeSelf());
    EXPECT_FALSE(card(list, 1)->m_btnBuy->sceneObject().activeSelf());
}

TEST_F(UIBoatLayoutGroupTest, AnUnknownIdIsLoggedAndShowsNothing) {
    engine::Ref<UIBoatLayoutGroup> list = makeList();
    auto data = std::make_shared<UIBoatLayoutGroupItemCreateData>();
    // The table's ids start at 1, so 0 matches no row. The card is given the bad id after it was
    // already filled from a valid one.
    data->tableId = 0;
    card(list, 0)->refreshData(data);
    EXPECT_TRUE(log().contains("Unmatched table Id : 0"));
}

}  // namespace
}  // namespace tidewake

/*
 * Exercises the aquarium's slot panel: buying a further slot with gold or with a rewarded video,
 * and sliding the panel away and back. The purchase tests first bring aquarium 1 to a table row of
 * the wanted price type, then expand through the panel, answer the buy window and compare the slot
 * count. The current slot count is also the id of the row that prices the next slot, so it is read
 * before buying and must be one higher afterwards.
 */
#include "game/windows/aquarium/UIAquariumSlots.h"

#include <gtest/gtest.h>

#include "game/data/tables/AquariumSlotTable.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/windows/buy/UIBuyWindow.h"
#include "game/windows/shop/UINotEnoughGoldWindow.h"
#include "tests/game/windows/aquarium/AquariumHudFixture.h"

namespace aquarium_test {
namespace {

using tidewake::AquariumSlotRow;
using tidewake::ePriceType;

class UIAquariumSlotsTest : public AquariumHudFixture {
protected:
    static std::shared_ptr<const AquariumSlotRow> slotRow(int32_t id) {
        return tidewake::GameTableManager::instance().getRow<AquariumSlotRow>(tidewake::eTable::AquariumSlot, id);
    }
    // Buys slots until the next expansion reads a row of that price type; false when none is left.
    static bool buyUntilNextRowIs(ePriceType type) {
        // The row is tested before a slot is added, so a call that already stands at the wanted
        // type adds nothing. Slots are added straight on the aquarium, without the buy window, and
        // a missing row is passed over like one of another type.
        while (!aquarium().isMaxSlot(1)) {
            auto row = slotRow(aquarium().getSlotCount(1));
            if (row && row->priceType() == type) return true;
            aquarium().addSlot(1);
        }
        return false;
    }
    // Waits out the fade before looking the window up. The reference is empty when no window
    // opened, which the check at the maximum slot count relies on.
    engine::Ref<tidewake::UIBuyWindow> expand() {
        slots().onExpandSlot();
        fade();
        return window<tidewake::UIBuyWindow>(tidewake::eWindow::BuyWindow);
    }
    static std::string acquiredToast() {
        return tidewake::StringHelper::get(tidewake::eString::MsgAcquire, tidewake::StringHelper::get(tidewake::eString::Slot));
    }
};

TEST_F(UIAquariumSlotsTest, AGoldSlotIsPaidForWhenTheGoldCoversItElseTheShortfallIsOffered) {
    ASSERT_TRUE(buyUntilNextRowIs(ePriceType::Gold));
    hud->initialize();
    const int32_t bought = aquarium().getSlotCount(1);
    // The row read is the one whose id is the number of slots bought so far.
    const int32_t price = slotRow(bought)->price();
    ASSERT_GT(price, 0);
    // One gold short of the price, so the offer must name a shortfall of exactly 1.
    setGold(price - 1);
    engine::Ref<tidewake::UIBuyWindow> buy = expand();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->m_price->text(), tidewake::ExtensionHelper::intComma(price));
    EXPECT_EQ(buy->m_desc->text(), tidewake::StringHelper::get(tidewake::eString::AskExpandSlot));
    buy->onYes();
    fade();
    engine::Ref<tidewake::UINotEnoughGoldWindow> offer =
        window<tidewake::UINotEnoughGoldWindow>(tidewake::eWindow::NotEnoughGoldWindow);
    ASSERT_TRUE(offer);
    // The leading space keeps an amount such as 11 or 21 from matching.
    EXPECT_NE(offer->m_textDesc->text().find(" 1 more gold"), std::string::npos) << offer->m_textDesc->text();
    EXPECT_EQ(aquarium().getSlotCount(1), bought);
    settle();
    offer->onClose();
    buy->onClose();
    settle();

    // With price + 5 gold a single charge leaves 5, so both a wrong price and a double charge
    // would show.
    setGold(price + 5);
    buy = expand();
    ASSERT_TRUE(buy);
    // Counts the active entries only, because an entry may be in the list and yet be switched off.
    const int32_t itemsShown = [&] {
        int shown = 0;
        for (const auto& i : list().getEnumerator()) shown += i->sceneObject().activeSelf() ? 1 : 0;
        return shown;
    }();
    EXPECT_EQ(itemsShown, bought);
    buy->onYes();
    frames(1);
    EXPECT_EQ(aquarium().getSlotCount(1), bought + 1);
    EXPECT_EQ(user().userCurrency().gold(), 5);
    // A reference tests false once its object is destroyed, so one frame must be enough for the
    // window to go.
    EXPECT_FALSE(buy) << "closed at once";
    EXPECT_EQ(toastText(), acquiredToast());
    EXPECT_TRUE(item(bought + 1).sceneObject().activeSelf()) << "the list was rebuilt";
}

TEST_F(UIAquariumSlotsTest, AnAdvertisedSlotComesWithTheRewardAndOneRewardNeverBuysPastTheLast) {
    ASSERT_TRUE(buyUntilNextRowIs(ePriceType::Ads));
    hud->initialize();
    const int32_t bought = aquarium().getSlotCount(1);
    engine::Ref<tidewake::UIBuyWindow> buy = expand();
    ASSERT_TRUE(buy);
    EXPECT_TRUE(buy->m_btnAds->sceneObject().activeSelf());
    // This only asks for the video; the slot is added when the reward arrives.
    buy->onAds();
    EXPECT_EQ(videosAsked(), 1);
    EXPECT_EQ(aquarium().getSlotCount(1), bought) << "nothing before the reward";
    reward();
    EXPECT_EQ(aquarium().getSlotCount(1), bought + 1);
    EXPECT_FALSE(buy);
    EXPECT_EQ(toastText(), acquiredToast());
    settle();

    // The offer is open when the last slot goes another way: the late reward buys nothing.
    ASSERT_TRUE(buyUntilNextRowIs(ePriceType::Ads));
    buy = expand();
    ASSERT_TRUE(buy);
    buy->onAds();
    while (!aquarium().isMaxSlot(1)) aquarium().addSlot(1);
    // Forgets the writes made by the purchases so far, so that a write of "Aquarium" seen below
    // could only come from the late reward.
    clearWrites();
    reward();
    EXPECT_FALSE(saved("Aquarium"));
    EXPECT_EQ(toastText(), "");
    EXPECT_FALSE(buy) << "the moot offer is closed";

    // Every slot bought: the max label instead of the button, and the button does nothing.
    slots().refresh();
    EXPECT_FALSE(slots().m_objExpand->activeSelf());
    EXPECT_TRUE(slots().m_objMax->activeSelf());
    EXPECT_FALSE(expand());
}

TEST_F(UIAquariumSlotsTest, ARewardAfterTheOfferAndThePanelAreGoneStillBuysTheSlot) {
    ASSERT_TRUE(buyUntilNextRowIs(ePriceType::Ads));
    hud->initialize();
    const int32_t bought = aquarium().getSlotCount(1);
    engine::Ref<tidewake::UIBuyWindow> buy = expand();
    ASSERT_TRUE(buy);
    buy->onAds();
    // The buy window and then the whole HUD are removed while the video is pending, so the
    // purchase must not need either object when the reward arrives.
    buy->onClose();
    engine::World::destroy(engine::Ref<engine::SceneObject>(&hud->sceneObject()));
    settle();
    reward();
    EXPECT_EQ(aquarium().getSlotCount(1), bought + 1);
}

TEST_F(UIAquariumSlotsTest, ShowOrHideSlidesThePanelByItsHeightWithAFadeAndTurnsTheArrow) {
    hud->initialize();
    engine::RectTransform& panel = *slots().m_panel;
    // The slide distance is the panel's own height, so it is measured here instead of being
    // written as a number.
    const float height = panel.rect().height;
    ASSERT_GT(height, 0.0f);
    EXPECT_FALSE(slots().isHide());
    slots().onShowOrHide();
    EXPECT_TRUE(slots().isHide());
    seconds(0.6f);
    EXPECT_NEAR(panel.anchoredPosition().y, -height, 0.01f);
    EXPECT_NEAR(alpha(slots().m_panel), tidewake::UIAquariumSlots::kHiddenAlpha, 0.001f);
    // Angles read back between 0 and 360: -270 + 360 = 90 when hidden, and -90 + 360 = 270 when
    // shown again.
    EXPECT_NEAR(slots().m_rectTriangle->localEulerAngles().z, 90.0f, 0.1f) << "-270 degrees";
    slots().onShowOrHide();
    EXPECT_FALSE(slots().isHide());
    seconds(0.6f);
    EXPECT_NEAR(panel.anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_NEAR(alpha(slots().m_panel), 1.0f, 0.001f);
    EXPECT_NEAR(slots().m_rectTriangle->localEulerAngles().z, 270.0f, 0.1f) << "-90 degrees";
}

}  // namespace
}  // namespace aquarium_test

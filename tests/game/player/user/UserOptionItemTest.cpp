// Option items: consumables, one per ability; replacing or leaving a slot destroys the units.

#include <gtest/gtest.h>

#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

TEST_F(UserTest, EquippingOverAnItemDestroysItsUnitsInOrder) {
    start();
    UserOptionItem& items = user().userOptionItem();
    items.acquire(1, 3);
    items.acquire(2, 1);
    items.equip(eAbilityType::BaitGuard, 1);
    clearEffects();
    // Replacing is a full unequip followed by an equip, each with its own messages and save, so
    // two saves are expected. All three units of item 1 are lost, not just one.
    EXPECT_TRUE(items.equip(eAbilityType::BaitGuard, 2));
    EXPECT_EQ(items.getCount(1), 0);
    EXPECT_EQ(items.getCount(2), 1);
    EXPECT_TRUE(items.isEquip(2));
    EXPECT_FALSE(items.isEquip(1));
    EXPECT_EQ(effects(), (std::vector<std::string>{
                             "msg:MsgUIRefreshOptionItem", "msg:MsgUIRefreshEquippedOptionItem",
                             "msg:MsgSetActiveHookEffect", "save:OptionItem",  // unequip of item 1
                             "msg:MsgUIRefreshOptionItems", "msg:MsgUIRefreshEquippedOptionItem",
                             "msg:MsgSetActiveHookEffect", "save:OptionItem"}));
    float value = 0.0f;
    EXPECT_TRUE(items.tryGetEquipAbilityValue(eAbilityType::BaitGuard, value));
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FALSE(items.tryGetEquipAbilityValue(eAbilityType::HideBait, value));
    // A failed lookup overwrites the value with -1, so the 2.0 from the call before does not
    // linger.
    EXPECT_FLOAT_EQ(value, -1.0f);
    EXPECT_FALSE(items.equip(eAbilityType::None, 2)) << "no slot for None";
}

TEST_F(UserTest, AcquiringStopsAtTheItemsMaximum) {
    start();
    UserOptionItem& items = user().userOptionItem();
    items.acquire(4, 1);
    // One unit is held and the maximum is 3: two more fit exactly, three do not.
    EXPECT_TRUE(items.canAcquire(4, 2));
    EXPECT_FALSE(items.canAcquire(4, 3));
    // Asking for too many is not refused as a whole; the count is filled up to 3 and the rest is
    // dropped.
    items.acquire(4, 5);
    EXPECT_EQ(items.getCount(4), 3);
    EXPECT_TRUE(items.isMax(4));
    // An unknown item counts as full, so a caller that asks isMax() first will not try to acquire
    // it.
    EXPECT_TRUE(items.isMax(999));
    clearEffects();
    items.acquire(999, 1);
    EXPECT_TRUE(effects().empty()) << "an unknown item changes nothing";
    EXPECT_TRUE(items.isNewAcquired(4));
    items.disableNewAcquired(4);
    EXPECT_TRUE(effects().empty()) << "clearing the mark does not save";
}

TEST_F(UserTest, UsingAnItemEmptiesItsSlot) {
    start();
    UserOptionItem& items = user().userOptionItem();
    items.acquire(7, 2);
    items.equip(eAbilityType::BaitGrade, 7);
    // Using the item destroys both held units, not one, and frees the slot. A second use finds the
    // slot empty and does nothing.
    items.useItem(eAbilityType::BaitGrade);
    EXPECT_EQ(items.getCount(7), 0);
    EXPECT_FALSE(items.isEquip(eAbilityType::BaitGrade));
    clearEffects();
    items.useItem(eAbilityType::BaitGrade);
    EXPECT_TRUE(effects().empty());
}

TEST_F(UserTest, TheShopMarkerSkipsAbilitiesThatHoldAnItem) {
    start();
    UserOptionItem& items = user().userOptionItem();
    user().userCurrency().decreaseGold(350);  // 50 left: only item 7 (50) is affordable
    EXPECT_TRUE(items.canAcquires());
    items.acquire(8, 1);
    // Item 8 now fills the BaitGrade slot, which is also the slot of item 7. The only affordable
    // item is therefore passed over and the marker goes off.
    items.equip(eAbilityType::BaitGrade, 8);
    EXPECT_FALSE(items.canAcquires());
}

}  // namespace
}  // namespace tidewake::user_test

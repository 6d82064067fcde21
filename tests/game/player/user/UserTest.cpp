// The player's state as a whole: defaults of a new player, and every part through a restart.

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

// Compares the player's state before and after the points where it is rebuilt: a first start, a
// restart from committed entries, and a reload from a store with few records. restart() replaces
// the singletons, so a User reference taken before it must not be used afterwards; the tests fetch
// user() again. Several values are pushed past their limits on purpose, so that what comes back is
// the limited value.
constexpr int64_t kMaxGold = std::numeric_limits<int64_t>::max();

TEST_F(UserTest, NewPlayerStartsOnTheFirstRowsAndTheStatusIsComputed) {
    start();
    EXPECT_EQ(user().userCurrency().gold(), 400);  // covers the three first upgrades (370)
    EXPECT_EQ(user().userInfo().curAquariumId(), 1);
    EXPECT_TRUE(user().userInfo().isActiveBgm());
    EXPECT_TRUE(user().userInfo().isActiveSE());
    EXPECT_EQ(user().userBoat().equipId(), 1);
    EXPECT_TRUE(user().userBoat().isAcquired(1));
    EXPECT_FALSE(user().userBoat().isAcquired(2));
    EXPECT_EQ(user().userCrew().equipId(), 1);
    EXPECT_TRUE(user().userCrew().isAcquired(1));
    EXPECT_EQ(user().userRod().tableId(), 1);
    EXPECT_FLOAT_EQ(user().userRod().power(), 10.0f);
    EXPECT_EQ(user().userOptionItem().getItemsEnumerator().size(), 10u);
    EXPECT_EQ(user().userOptionItem().getEquipsEnumerator().size(), 4u);

    // The status has no record of its own. It is derived from the equipped rows, so start() must
    // leave it already calculated, with the bait at full hit points.
    const UserStatus& status = user().userStatus();
    EXPECT_FLOAT_EQ(status.power(), 10.0f);
    EXPECT_FLOAT_EQ(status.length(), 6.0f);
    EXPECT_FLOAT_EQ(status.reelSpeed(), 5.0f);
    EXPECT_FLOAT_EQ(status.hangedReelSpeed(), 3.0f);
    EXPECT_EQ(status.baitHp(), 3);
    EXPECT_EQ(status.curBaitHp(), 3);
    EXPECT_FLOAT_EQ(status.boatSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(status.boatMove(), 40.0f);
    EXPECT_EQ(status.maxCarry(), 8);
}

TEST_F(UserTest, EveryPartComesBackAfterARestartWithLimitValues) {
    start();
    User& u = user();
    u.userInfo().setIsActiveBgm(false);
    u.userInfo().setIsNoAds(true);
    u.userInfo().setIsShowCartoon(true);
    u.userInfo().setIsAskReview(true);
    // The player already holds 400, so a plain addition would overflow int64_t; the balance must
    // stop at the maximum instead.
    u.userCurrency().increaseGold(kMaxGold);  // saturates
    for (int id = 2; id <= 4; ++id) u.userBoat().acquire(id);
    u.userBoat().equip(4);
    // Only crew 4 is acquired, leaving a gap at 2 that must still be a gap after the restart.
    u.userCrew().acquire(4);
    u.userCrew().equip(4);
    u.userOptionItem().acquire(3, 3);
    u.userOptionItem().equip(eAbilityType::BaitGuard, 3);
    // Far above what may be held: the count read back after the restart is 3. The item is never
    // equipped, which has to survive as well.
    u.userOptionItem().acquire(10, 99);
    // Twenty upgrades from row 1 would lead to row 21, but the three parts stop at row 12 and the
    // surplus calls change nothing.
    for (int i = 0; i < 20; ++i) {
        u.userRod().upgrade();
        u.userReel().upgrade();
        u.userFishLine().upgrade();
    }
    u.userInfo().setCurPlayerPosX(12.5f);

    restart();
    User& r = user();
    EXPECT_FALSE(r.userInfo().isActiveBgm());
    // Effects sound was left alone while music was switched off, so a mix-up of the two flags
    // would show here.
    EXPECT_TRUE(r.userInfo().isActiveSE());
    EXPECT_TRUE(r.userInfo().isNoAds());
    EXPECT_TRUE(r.userInfo().isShowCartoon());
    EXPECT_TRUE(r.userInfo().isAskReview());
    EXPECT_FLOAT_EQ(r.userInfo().curPlayerPosX(), 0.0f) << "run values are not saved";
    EXPECT_EQ(r.userCurrency().gold(), kMaxGold);
    for (int id = 1; id <= 4; ++id) EXPECT_TRUE(r.userBoat().isAcquired(id)) << id;
    EXPECT_EQ(r.userBoat().equipId(), 4);
    EXPECT_TRUE(r.userCrew().isAcquired(4));
    EXPECT_FALSE(r.userCrew().isAcquired(2));
    EXPECT_EQ(r.userCrew().equipId(), 4);
    EXPECT_EQ(r.userOptionItem().getCount(3), 3);
    EXPECT_TRUE(r.userOptionItem().isEquip(3));
    EXPECT_TRUE(r.userOptionItem().isNewAcquired(3));
    EXPECT_EQ(r.userOptionItem().getCount(10), 3);
    EXPECT_FALSE(r.userOptionItem().isEquip(10));
    EXPECT_EQ(r.userRod().tableId(), 12);
    EXPECT_EQ(r.userReel().tableId(), 12);
    EXPECT_EQ(r.userFishLine().tableId(), 12);
    // These come from the restored rod, line, reel and boat, so they also prove that the status is
    // recalculated after the records are loaded.
    EXPECT_FLOAT_EQ(r.userStatus().power(), 110.0f);
    EXPECT_FLOAT_EQ(r.userStatus().length(), 45.0f);
    EXPECT_EQ(r.userStatus().maxCarry(), 32);
}

TEST_F(UserTest, TheRestOfThePlayersStateComesBackAfterARestart) {
    start();
    User& u = user();
    // The hold is an ordered list, not a set: the second 38 must survive, and in its place.
    for (int id : {38, 0, 38}) u.userCarry().addFish(id);
    for (int id : {10, 20, 30, 1}) u.userCatalog().addFish(id);  // opens maps 2, 3 and 4
    // Opening a map and entering it are separate facts. Map 3 is opened by the catalog but not
    // entered, so isEntry(3) stays false after the restart.
    u.userMap().entry(4);
    u.userMap().setCurMapId(4);
    u.userQuest().addFishId(3);
    int32_t uid = 0;
    // Fills all the places. acquireChest() hands back the new chest's id through uid, so after the
    // loop it names the last one, which is 5. The reward count lies just under the int32_t maximum
    // of 2,147,483,647.
    for (int k = 0; k < u.userChest().maxChest(); ++k) u.userChest().acquireChest(2, uid, 10, 2'000'000'000);
    u.userChest().setOpened(uid, true);
    for (int k = 0; k < 8; ++k) u.userAquarium().addSlot(1);
    u.userAquarium().increaseSafeGold(1, std::numeric_limits<int64_t>::max());
    u.userAquarium().addFish(1, 38);
    u.userDailyReserve().reserve();
    u.userDailyReserve().setIsGetReward(true);
    u.userTutorial().completeAll();

    restart();
    User& r = user();
    std::vector<int32_t> hold;
    for (const auto& item : r.userCarry().getEnumerator()) hold.push_back(item->fishTableId);
    EXPECT_EQ(hold, (std::vector<int32_t>{38, 0, 38})) << "fish id 0 has no row, yet the hold kept it";
    EXPECT_EQ(r.userCatalog().getEnumerator(), (std::vector<int32_t>{10, 20, 30, 1}));
    EXPECT_EQ(r.userMap().getAcquired(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(r.userMap().isEntry(4));
    EXPECT_FALSE(r.userMap().isEntry(3));
    EXPECT_EQ(r.userMap().curMapId(), 4);
    EXPECT_TRUE(r.userQuest().containFishId(eQuestSlot::Normal, 3));
    ASSERT_EQ(r.userChest().getEnumerator().size(), 5u);
    EXPECT_EQ(r.userChest().getEnumerator().at(1).rewardCount, 2'000'000'000);
    EXPECT_TRUE(r.userChest().isOpened(5));
    EXPECT_TRUE(r.userAquarium().isMaxSlot(1));
    EXPECT_EQ(r.userAquarium().getSafeGold(1), 50000) << "held at the safe's limit";
    EXPECT_EQ(r.userAquarium().getSlotEnumerator(1).at(1).fishId, 38);
    // restart() disposed of the works, so this one can only have been made anew while the
    // aquarium's record was loaded.
    EXPECT_NE(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AquariumFishEnd, 1), nullptr);
    EXPECT_EQ(r.userDailyReserve().curTableId(), 2);
    EXPECT_TRUE(r.userDailyReserve().isGetReward());
    EXPECT_FALSE(r.userDailyReserve().reserveEndTime().empty());
    EXPECT_TRUE(r.userTutorial().isAllCompleted());
}

TEST_F(UserTest, AReloadOverlaysOnlyThePartsWhoseRecordsItHas) {
    start();
    user().userCurrency().increaseGold(700);
    user().userBoat().acquire(2);
    UserCurrencyData::Data gold;
    gold.gold = 5;
    // readAllData() is not called on this store, so the currency record set below is the only one
    // it holds.
    UserDataSerializer store;
    store.setData<UserCurrencyData>(eUserDataKey::Currency, gold);
    // Gold goes from 400 + 700 = 1100 to the record's 5. Boat 2 has no record in the store, so the
    // live value must stay and not fall back to a new player's.
    user().deserialize(store, true);
    EXPECT_EQ(user().userCurrency().gold(), 5);
    EXPECT_TRUE(user().userBoat().isAcquired(2));
}

TEST_F(UserTest, SaveAllWritesEveryStoredPartInKeyOrder) {
    start();
    user().saveAll();
    // The whole list is compared, so a part that is missing, saved twice or moved fails the test,
    // and so does any game message posted during the save.
    EXPECT_EQ(effects(),
              (std::vector<std::string>{"save:Info", "save:Currency", "save:OptionItem", "save:Chest", "save:Crew",
                                        "save:Boat", "save:Carry", "save:Map", "save:Quest", "save:Rod", "save:Reel",
                                        "save:FishLine", "save:Aquarium", "save:Catalog", "save:DailyReserve",
                                        "save:Tutorial", "save:ShopFreeGold"}));
}

}  // namespace
}  // namespace tidewake::user_test

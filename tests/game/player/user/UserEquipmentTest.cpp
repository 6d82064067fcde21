// Boats, crew and the rod, reel and line chains.

#include <gtest/gtest.h>

#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

TEST_F(UserTest, EquippingABoatRecomputesThenTellsEveryoneThenSaves) {
    start();
    user().userBoat().equip(3);
    // The save comes last, after all four messages. An id of -1 is refused without any effect and
    // leaves boat 3 equipped.
    EXPECT_EQ(effects(), (std::vector<std::string>{"msg:MsgUIRefreshBoat", "msg:MsgRefreshMoveEndAreaTrigger",
                                                   "msg:MsgUIRefreshCarry", "msg:MsgChangeBoat", "save:Boat"}));
    EXPECT_EQ(user().userStatus().maxCarry(), 22);
    clearEffects();
    user().userBoat().equip(-1);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(user().userBoat().equipId(), 3);
}

TEST_F(UserTest, EquippingCrewTellsTheShopAndRigBeforeSaving) {
    start();
    user().userCrew().equip(2);
    EXPECT_EQ(effects(), (std::vector<std::string>{"msg:MsgUIRefreshCrew", "msg:MsgChangeCrew", "save:Crew"}));
    EXPECT_EQ(user().userCrew().equipId(), 2);
}

TEST_F(UserTest, TheBoatMarkerNeedsAnUnownedBoatTheGoldCovers) {
    start();
    // The sum is exactly 3000, so the marker accepts gold equal to the price; one less, 2999,
    // turns it off.
    user().userCurrency().increaseGold(2600);  // 400 + 2600: boat 2's price
    EXPECT_TRUE(user().userBoat().canAcquires());
    user().userCurrency().decreaseGold(1);
    EXPECT_FALSE(user().userBoat().canAcquires());
    // With boats 2 to 4 acquired there is none left to buy, so no amount of gold brings the marker
    // back.
    for (int id = 2; id <= 4; ++id) user().userBoat().acquire(id);
    user().userCurrency().increaseGold(1'000'000);
    EXPECT_FALSE(user().userBoat().canAcquires());
}

TEST_F(UserTest, TheLastRodRowEndsTheChain) {
    start();
    UserRod& rod = user().userRod();
    EXPECT_EQ(rod.level(), 1);
    EXPECT_EQ(rod.upgradePrice(), 120);
    EXPECT_TRUE(rod.canUpgrade());
    // Eleven steps lead from row 1 to row 12, the last. A twelfth call must be harmless, because
    // it has no row to move to.
    for (int i = 0; i < 11; ++i) rod.upgrade();
    EXPECT_EQ(rod.tableId(), 12);
    EXPECT_TRUE(rod.isMaxLevel());
    EXPECT_FALSE(rod.canUpgrade());
    clearEffects();
    rod.upgrade();
    EXPECT_TRUE(effects().empty()) << "nothing posted or saved at the end of the chain";
    EXPECT_EQ(rod.tableId(), 12);
}

TEST_F(UserTest, AnUpgradeSavesThenRecomputesThenTellsTheHud) {
    start();
    // The status is changed before the upgrade, so the bait value checked at the end is not simply
    // the one from the start. The save comes before the message to the HUD.
    user().userStatus().setDamage();
    clearEffects();
    user().userReel().upgrade();
    EXPECT_EQ(effects(), (std::vector<std::string>{"save:Reel", "msg:MsgUIRefreshUpgradeLevel"}));
    EXPECT_EQ(user().userStatus().curBaitHp(), 3);
}

// Chains whose ids are not 1..N: the row count says nothing about the end of the chain.
TEST_F(UserTest, MaxLevelFollowsTheChainSoAPaidUpgradeAlwaysRaisesTheLevel) {
    // In the rod table row 2 has next id 0, so row 3 exists but is never reached. The reel chain
    // runs 1, 5, 9 with only three rows. Comparing an id with the row count would give the wrong
    // answer for both.
    useTables({{"Table/RodTable", "id\tlevel\tpower\tupgradePrice\tnextId\n"
                                  "1\t1\t10\t100\t2\n2\t2\t20\t200\t0\n3\t9\t90\t0\t0\n"},
               {"Table/ReelTable", "id\tlevel\tlengthPercent\tupgradePrice\tnextId\n"
                                   "1\t1\t0\t100\t5\n5\t2\t0.1\t200\t9\n9\t3\t0.2\t0\t0\n"}});
    UserRod& rod = user().userRod();
    rod.upgrade();
    ASSERT_EQ(rod.tableId(), 2);
    EXPECT_TRUE(rod.isMaxLevel()) << "row 2 ends the chain although 2 is below the row count";
    EXPECT_FALSE(rod.canUpgrade());

    UserReel& reel = user().userReel();
    reel.upgrade();
    ASSERT_EQ(reel.tableId(), 5);
    EXPECT_FALSE(reel.isMaxLevel()) << "id 5 is above the row count, yet row 9 follows";
    reel.upgrade();
    EXPECT_EQ(reel.tableId(), 9);
    EXPECT_FLOAT_EQ(reel.lengthPercent(), 0.2f);
    EXPECT_TRUE(reel.isMaxLevel());
}

TEST_F(UserTest, LoadedIdsWithoutTheirRowFallBackToTheDefaults) {
    start();
    auto boat = std::make_shared<UserBoatData::Data>();
    boat->equipId = 77;
    boat->boatDatas = {{2}, {77}};
    // The equipped id and the owned list are checked separately: 77 is dropped from each, boat 2
    // stays owned, and boat 1 is equipped although the record does not list it.
    user().userBoat().setData(boat);
    EXPECT_EQ(user().userBoat().equipId(), 1);
    EXPECT_TRUE(user().userBoat().isAcquired(2));
    EXPECT_FALSE(user().userBoat().isAcquired(77));

    auto crew = std::make_shared<UserCrewData::Data>();
    crew->m_equipId = 0;
    user().userCrew().setData(crew);
    EXPECT_EQ(user().userCrew().equipId(), 1);

    struct Case {
        int32_t saved;
        int32_t loaded;
    };
    // Ids below the table fall back to row 1, and one above it falls to the last row: 40 becomes
    // 12, so a player far along the chain is not sent back to the beginning. Id 7 has its row and
    // stays.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{7, 7}, Case{40, 12}}) {
        auto rod = std::make_shared<UserRodData::Data>();
        rod->tableId = c.saved;
        user().userRod().setData(rod);
        EXPECT_EQ(user().userRod().tableId(), c.loaded) << c.saved;
    }
    EXPECT_TRUE(log().contains(engine::LogType::Error, "equipped boat 77 is not found"));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Rod setData(), row -4 is not found"));
}

}  // namespace
}  // namespace tidewake::user_test

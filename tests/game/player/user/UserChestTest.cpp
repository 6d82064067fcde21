// Chests: a limited list with a uid pool that hands freed uids out last.

#include <gtest/gtest.h>

#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

TEST_F(UserTest, ChestsStopAtTheLimitAndFreedUidsComeLast) {
    start();
    UserChest& chests = user().userChest();
    ASSERT_EQ(chests.maxChest(), 5);
    int32_t uid = -1;
    for (int32_t k = 1; k <= 5; ++k) {
        // The table id alternates 2, 1, 2, 1, 2, while the uid comes back through the second
        // argument and counts up from 1.
        EXPECT_TRUE(chests.acquireChest(k % 2 + 1, uid, 0, 10 * k));
        EXPECT_EQ(uid, k);
    }
    EXPECT_TRUE(log().contains(engine::LogType::Normal, "Create Chest UID3"));
    clearEffects();
    // At the limit the call fails and also overwrites uid, which held 5, with 0. Nothing is posted
    // or saved.
    EXPECT_FALSE(chests.acquireChest(1, uid, 0, 0));
    EXPECT_EQ(uid, 0);
    EXPECT_TRUE(effects().empty());
    chests.removeChest(2);
    EXPECT_TRUE(chests.acquireChest(1, uid, 4, 0));
    // Uid 2 was freed a moment ago but waits at the back of the pool, so 6 is next. An old
    // reference to chest 2 therefore does not hit the new chest at once; asking for its table id
    // gives 0.
    EXPECT_EQ(uid, 6);
    chests.setOpened(6, true);
    EXPECT_TRUE(chests.isOpened(6));
    EXPECT_EQ(chests.getTableId(6), 1);
    EXPECT_EQ(chests.getTableId(2), 0);
}

TEST_F(UserTest, ChestsComeBackRenumberedInOrder) {
    start();
    UserChest& chests = user().userChest();
    int32_t uid = 0;
    for (int32_t k = 1; k <= 5; ++k) chests.acquireChest(2, uid, k, 0);
    chests.removeChest(1);
    chests.removeChest(2);
    chests.removeChest(4);  // left: 3, 5 and 6 after one more
    chests.acquireChest(1, uid, 9, 77);
    ASSERT_EQ(uid, 6);
    chests.setOpened(5, true);
    restart();
    std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> back;
    for (const auto& [key, chest] : user().userChest().getEnumerator())
        back.emplace_back(key, chest.tableId, chest.itemId, chest.isOpened);
    // The held uids 3, 5 and 6 become 1, 2 and 3 in the same order, and the opened flag moves with
    // its chest from 5 to 2. A uid is thus good for one run only: 3 meant item 3 before the
    // restart and means item 9 after it.
    EXPECT_EQ(back, (std::vector<std::tuple<int32_t, int32_t, int32_t, bool>>{
                        {1, 2, 3, false}, {2, 2, 5, true}, {3, 1, 9, false}}));
}

TEST_F(UserTest, RemovingABadOrUnknownUidChangesNothing) {
    start();
    UserChest& chests = user().userChest();
    int32_t uid = 0;
    chests.removeChest(0);
    EXPECT_TRUE(effects().empty());
    chests.removeChest(4);  // not held: its uid is not handed back twice
    chests.acquireChest(1, uid, 0, 0);
    chests.acquireChest(1, uid, 0, 0);
    EXPECT_EQ(uid, 2);
}

TEST_F(UserTest, TheChestLimitNeverExceedsTheUidPoolAndLoadsDropUnknownChests) {
    useTables({{"Table/CommonTable", "id\tvalue\n1\t25\n"},
               {"Table/ChestTable", "id\tchestType\tresId\tnotificatorTemplateIndex\trewardId\topenSpriteName\t"
                                    "closeSpriteName\tnameId\n1\t1\t0\t0\t1\ta\tb\t0\n"}});
    UserChest& chests = user().userChest();
    // The table asks for 25 chests, but the limit is cut to the pool size, so an allowed chest
    // cannot find the pool empty.
    EXPECT_EQ(chests.maxChest(), UserChest::PoolSize);
    int32_t uid = 0;
    for (int k = 0; k < UserChest::PoolSize; ++k) ASSERT_TRUE(chests.acquireChest(1, uid, 0, 0));
    EXPECT_FALSE(chests.acquireChest(1, uid, 0, 0));

    auto record = std::make_shared<UserChestData::Data>();
    record->chestDatas = {{7, 0, 0, false}, {1, 0, 5, false}};
    // Loading replaces the full list. The entry without a table row is dropped and uses up no uid,
    // so the second entry gets uid 1.
    chests.setData(record);
    ASSERT_EQ(chests.getEnumerator().size(), 1u);
    EXPECT_EQ(chests.getEnumerator().at(1).rewardCount, 5);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "chest 7 is not found"));
}

}  // namespace
}  // namespace tidewake::user_test

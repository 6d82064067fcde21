// The hold and the fish book on the road from catch to sale, and the maps a first catch opens.

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

// The whole list from effects() is compared, so order counts: both refresh messages go out before
// the save. A negative id is refused without message or save, while id 0 is taken like a fish.
TEST_F(UserTest, TheHoldKeepsCatchOrderAndAnnouncesEveryChange) {
    start();
    UserCarry& carry = user().userCarry();
    EXPECT_EQ(carry.getPrice(), 0);
    carry.addFish(3);
    EXPECT_EQ(effects(), (std::vector<std::string>{"msg:MsgUIRefreshCarry", "msg:MsgUIRefreshFishnetMarker",
                                                   "save:Carry"}));
    carry.addFish(3);
    carry.addFish(0);
    clearEffects();
    carry.addFish(-1);
    EXPECT_TRUE(effects().empty());
    ASSERT_EQ(carry.count(), 3);
    // Removal goes by the entry and not by the id, since the hold may carry duplicates: [3, 3, 0]
    // loses its middle entry and [3, 0] is stored. Unlike adding, removing posts no
    // MsgUIRefreshCarry.
    carry.removeFish(carry.getEnumerator()[1]);
    EXPECT_EQ(effects(), (std::vector<std::string>{"msg:MsgUIRefreshFishnetMarker", "save:Carry"}));
    EXPECT_EQ(storedJson("Carry"), R"({"carryDatas":[3,0]})");
    carry.sellFish();
    carry.sellFish();
    EXPECT_EQ(carry.count(), 0);
    // Effects were last cleared before the refused id, so the three saves are one removal and two
    // sales.
    EXPECT_EQ(effects("save:").size(), 3u) << "selling an empty hold still saves";
}

TEST_F(UserTest, TheHoldComesBackInOrderAndItsPriceSumSaturates) {
    start();
    // Fish 0 has no row, yet the hold took it: it comes back with the rest.
    for (int id : {5, 1, 0, 5, 38}) user().userCarry().addFish(id);
    // The price is read before the restart and compared after it, so the check holds whatever the
    // fish cost.
    const int32_t price = user().userCarry().getPrice();
    restart();
    std::vector<int32_t> ids;
    for (const auto& item : user().userCarry().getEnumerator()) ids.push_back(item->fishTableId);
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 1, 0, 5, 38}));
    EXPECT_EQ(user().userCarry().getPrice(), price);

    // A sum past the 32-bit range on fixture rows of huge prices.
    useTables({{"Table/FishTable", "id\tactive\tresId\tspriteName\tfishType\tnameId\tdescId\teSizeType\tpower\t"
                                   "price\tcollect\tcollectTime\n"
                                   "1\t1\t0\tf\t1\t0\t0\t1\t1\t2000000000\t1\t10\n"}});
    // Three times 2,000,000,000 is 6,000,000,000, far above 2,147,483,647. A wrapped 32-bit sum
    // would be 1,705,032,704, a positive and believable price, so the exact maximum is expected.
    for (int i = 0; i < 3; ++i) user().userCarry().addFish(1);
    EXPECT_EQ(user().userCarry().getPrice(), std::numeric_limits<int32_t>::max());
}

TEST_F(UserTest, TheBookRecordsAKindOnceAndComesBackInOrder) {
    start();
    UserCatalog& book = user().userCatalog();
    book.addFish(4);
    EXPECT_EQ(effects(), std::vector<std::string>{"save:Catalog"});
    clearEffects();
    book.addFish(4);
    EXPECT_TRUE(effects().empty());
    book.addFish(2);
    EXPECT_EQ(book.count(), 2);
    EXPECT_EQ(book.maxCount(), 38);
    restart();
    // This is catch order: a container sorted by id would give 2, 4.
    EXPECT_EQ(user().userCatalog().getEnumerator(), (std::vector<int32_t>{4, 2}));
    EXPECT_TRUE(user().userCatalog().containFish(2));
    EXPECT_FALSE(user().userCatalog().containFish(3));
}

TEST_F(UserTest, TheFirstCatchOfAMapsOpeningFishAcquiresThatMap) {
    start();
    EXPECT_EQ(user().userMap().getAcquired(), std::vector<int32_t>{1});
    user().userCatalog().addFish(10);  // map 2 opens with fish 10
    // The book is saved before the map it opens, and the map before its message is posted.
    // Acquiring a map neither enters it nor makes it current.
    EXPECT_EQ(effects(), (std::vector<std::string>{"save:Catalog", "save:Map", "msg:MsgUIRefreshMap"}));
    EXPECT_TRUE(user().userMap().isAcquired(2));
    EXPECT_FALSE(user().userMap().isEntry(2));
    EXPECT_EQ(user().userMap().curMapId(), 1) << "nothing else about maps changes";

    clearEffects();
    user().userCatalog().addFish(1);  // map 1's fish: the map is owned already
    EXPECT_EQ(effects(), std::vector<std::string>{"save:Catalog"});
    restart();
    EXPECT_EQ(user().userMap().getAcquired(), (std::vector<int32_t>{1, 2}));
}

TEST_F(UserTest, MapsComeBackOwnedEnteredAndCurrent) {
    start();
    UserMap& maps = user().userMap();
    maps.acquire(3);
    maps.entry(3);
    // Id 99 must not be in the owned list after the restart.
    maps.acquire(99);
    maps.setCurMapId(3);
    EXPECT_TRUE(maps.isEntry(1));
    restart();
    EXPECT_EQ(user().userMap().getAcquired(), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(user().userMap().isEntry(3));
    EXPECT_EQ(user().userMap().curMapId(), 3);

    auto record = std::make_shared<UserMapData::Data>();
    record->mapDatas = {{2, true}};
    record->curMapId = 9;
    // Loading replaces the owned list instead of adding to it, so 2 alone remains. The current map
    // still falls back to 1, although 1 is not in that list.
    user().userMap().setData(record);
    EXPECT_EQ(user().userMap().getAcquired(), std::vector<int32_t>{2});
    EXPECT_EQ(user().userMap().curMapId(), 1) << "a current map without its row falls back to map 1";
    EXPECT_TRUE(log().contains(engine::LogType::Error, "current map 9 is not found"));
}

}  // namespace
}  // namespace tidewake::user_test

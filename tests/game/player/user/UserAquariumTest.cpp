// Aquariums: earning while productive, the catch-up after time away on the fake wall clock,
// feeding, selling, and records that are short, long or damaged.

#include <gtest/gtest.h>

#include "engine/text/TimeSpan.h"
#include "game/data/save/DateText.h"
#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

using engine::TimeSpan;
using engine::WallClock;

// Rows in the tests must give their tab-separated values in this column order. The last three are
// price, collect (gold per second) and collectTime (productive seconds), so a row ending in 10, 2,
// 10 earns 20 in all.
const std::string kFishHeader =
    "id\tactive\tresId\tspriteName\tfishType\tnameId\tdescId\teSizeType\tpower\tprice\tcollect\tcollectTime\n";

// Fish 1 earns 2 a second for 10 s, fish 2 earns 3 a second for 5 s. Aquarium 1 has 5 slots
// (1 and 2 bought) and a safe of 1000; aquarium 2 one slot and a safe of 15.
class AquariumTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        std::string slots = "id\tprice\tpriceType\n";
        for (int id = 1; id <= 5; ++id) slots += std::to_string(id) + "\t100\t1\n";
        useTables({{"Table/FishTable", kFishHeader + "1\t1\t0\tf\t1\t0\t0\t1\t1\t10\t2\t10\n"
                                                     "2\t1\t0\tf\t1\t0\t0\t1\t1\t10\t3\t5\n"},
                   {"Table/AquariumTable", "id\tbgMapResId\tdefaultSlotIds\tmaxSafeGold\tfeedTime\n"
                                           "1\t0\t1,2\t1000\t600\n2\t0\t1\t15\t900\n"},
                   {"Table/AquariumSlotTable", slots}});
    }
    UserAquarium& aquarium() { return user().userAquarium(); }
    // Plays that many seconds of frames, the wall clock moving with them.
    void play(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame at 60 a second: 5.0 seconds give 300
        // frames. The clock moves before each frame, so work done in the frame already sees the
        // new time.
        const int n = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < n; ++i) {
            WallClock::advance(TimeSpan::fromTicks(TimeSpan::TicksPerSecond / 60));
            frames(1);
        }
    }
    // The fish ids of the aquarium's slots, by slot.
    std::vector<int32_t> fishIn(int32_t tableId) {
        // The list covers unbought slots too and holds 0 for a slot without a fish. Aquarium 1
        // therefore gives five entries, with slot 1 at index 0.
        std::vector<int32_t> ids;
        for (const auto& [slotId, slot] : aquarium().getSlotEnumerator(tableId)) ids.push_back(slot.fishId);
        return ids;
    }
    // The result is null when no such work is scheduled. For the collect and end works the key is
    // the fish's uid, not its slot or its fish id.
    ScheduleWork* work(eScheduler kind, int32_t key) {
        return GameSchedulerManager::instance()->GetScheduleWork(kind, key);
    }
};

TEST_F(AquariumTest, ANewPlayerHasTheDefaultSlotsAndNoFish) {
    EXPECT_EQ(aquarium().getSlotCount(1), 2);
    EXPECT_EQ(aquarium().getSlotCount(2), 1);
    EXPECT_TRUE(aquarium().isFishEmpty(1));
    EXPECT_TRUE(aquarium().canAddFish(1, 2));
    EXPECT_FALSE(aquarium().canAddFish(1, 3));
    // Aquarium 9 is not in the table. It takes no fish, counts as having every slot and lists
    // none, so a caller that asks first is turned away without an error path of its own.
    EXPECT_FALSE(aquarium().canAddFish(9, 1));
    EXPECT_TRUE(aquarium().isMaxSlot(9));
    EXPECT_EQ(aquarium().getSlotEnumerator(9).size(), 0u);
}

TEST_F(AquariumTest, AFishEarnsEverySecondWhileProductiveThenStops) {
    aquarium().addFish(1, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"save:Aquarium"});
    play(5.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 10);
    // That makes 11 seconds played, but fish 1 is productive for 10, so the safe holds 10 * 2 =
    // 20. The refresh message comes once, at the end of the productive time, and not with every
    // credit.
    play(6.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 20);
    EXPECT_EQ(effects("msg:"), std::vector<std::string>{"msg:MsgUIRefreshAquariumFish"});
    EXPECT_EQ(effects("save:").size(), 11u) << "the placing, then one save per credit";
    play(30.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 20) << "idle until fed";
    EXPECT_EQ(work(eScheduler::AquariumFishCollect, 1), nullptr);
    EXPECT_EQ(work(eScheduler::AquariumFishEnd, 1), nullptr);
    EXPECT_EQ(fishIn(1)[0], 1) << "the fish stays in its slot";

    // An empty currency record makes the gold start at 0, so the 20 read below is exactly what the
    // safe gave up.
    user().userCurrency().setData(std::make_shared<UserCurrencyData::Data>());
    aquarium().collectGold(1);
    EXPECT_EQ(user().userCurrency().gold(), 20);
    EXPECT_EQ(aquarium().getSafeGold(1), 0);
}

TEST_F(AquariumTest, TheSafeStopsAtItsLimit) {
    aquarium().addFish(2, 1);  // aquarium 2's safe holds 15, but earnings go to the shown aquarium 1
    play(11.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 20);
    // Two credits of 10 would make 20, and the safe of aquarium 2 keeps 15 of them.
    aquarium().increaseSafeGold(2, 10);
    aquarium().increaseSafeGold(2, 10);
    EXPECT_EQ(aquarium().getSafeGold(2), 15);
    // The safe already holds 20, so a plain sum with the largest int64 would overflow before it
    // could be compared with the limit. The result still has to be 1000.
    aquarium().increaseSafeGold(1, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(aquarium().getSafeGold(1), 1000);
}

TEST_F(AquariumTest, SellingAFishPacksTheOthersWithTheirWorks) {
    aquarium().addSlot(1);
    // The three fish get uids 1, 2 and 3 in slots 1, 2 and 3, which fills the aquarium after the
    // third slot was bought.
    for (int32_t fish : {1, 2, 1}) aquarium().addFish(1, fish);
    EXPECT_FALSE(aquarium().canAddFish(1, 1));
    // The second argument is the slot. The fish behind it move up one slot and keep their uids, so
    // uid 2 is now in slot 1 and its end work, found by uid, is still there.
    aquarium().removeFish(1, 1);
    EXPECT_EQ(fishIn(1), (std::vector<int32_t>{2, 1, 0, 0, 0}));
    const auto& slots = aquarium().getSlotEnumerator(1);
    EXPECT_EQ(slots.at(1).uid, 2);
    EXPECT_EQ(slots.at(2).uid, 3);
    EXPECT_EQ(work(eScheduler::AquariumFishEnd, 1), nullptr);
    EXPECT_NE(work(eScheduler::AquariumFishEnd, 2), nullptr);
    aquarium().addFish(1, 2);
    EXPECT_EQ(aquarium().getSlotEnumerator(1).at(3).uid, 4) << "a freed uid is handed out last";
    aquarium().removeFish(1, 5);  // an empty slot gives no uid back
    // This takes out uid 2 and leaves uids 3 and 4 in slots 1 and 2. The next fish goes to slot 3
    // with uid 5, because the freed uids 1 and 2 wait behind the unused ones.
    aquarium().removeFish(1, 1);
    aquarium().addFish(1, 1);
    EXPECT_EQ(aquarium().getSlotEnumerator(1).at(3).uid, 5);
}

TEST_F(AquariumTest, TimeAwayIsCaughtUpToEachFishsEndAndNoFurther) {
    aquarium().addFish(1, 1);                        // 10 s productive
    aquarium().addFish(1, 2);                        // 5 s productive
    WallClock::advance(TimeSpan::fromSeconds(3.0));  // in the background: no frames
    aquarium().syncScheduler();                      // resume
    // Both fish are still productive after 3 seconds: 6 from fish 1 and 9 from fish 2 make 15.
    EXPECT_EQ(aquarium().getSafeGold(1), 3 * 2 + 3 * 3);

    WallClock::advance(TimeSpan::fromHours(1.0));  // closed for an hour
    restart();
    // 7 more seconds of fish 1 and 2 more of fish 2.
    EXPECT_EQ(aquarium().getSafeGold(1), 20 + 15);
    // The gold is caught up during loading, while the end works are checked after these frames
    // have run.
    frames(2);
    EXPECT_EQ(work(eScheduler::AquariumFishEnd, 1), nullptr);
    EXPECT_EQ(work(eScheduler::AquariumFishEnd, 2), nullptr);
    play(5.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 35) << "both fish idle";
    EXPECT_EQ(fishIn(1), (std::vector<int32_t>{1, 2, 0, 0, 0}));
}

TEST_F(AquariumTest, LoadingSavesOnceWithEveryFishInPlace) {
    aquarium().addFish(1, 1);
    aquarium().addFish(1, 2);
    WallClock::advance(TimeSpan::fromHours(1.0));
    const engine::PreferenceCache::Values committed = prefs().committed();
    // The running works are dropped first, so the ones found after loading come from the stored
    // record and not from the fish placed above.
    GameSchedulerManager::instance()->Dispose();
    UserDataSerializer store;
    store.readAllData();
    // Cleared after the store is read, so the list below holds just what setData causes.
    clearEffects();
    user().userAquarium().setData(store.getData<UserAquariumData, UserAquariumData::Data>(eUserDataKey::Aquarium));
    EXPECT_EQ(effects(), (std::vector<std::string>{"msg:MsgUIRefreshAquariumFish", "msg:MsgUIRefreshAquariumFish",
                                                   "save:Aquarium"}))
        << "both fish ended while away; two credits, one save";
    EXPECT_EQ(aquarium().getSafeGold(1), 35);
    // Fish 2 is placed second. Finding it in the stored text shows that the single save came after
    // both fish were in place, not halfway through loading.
    EXPECT_NE(storedJson("Aquarium").find(R"("fishId":2)"), std::string::npos);
}

TEST_F(AquariumTest, FeedingMakesEveryFishProductiveAgainAndStartsTheCoolDown) {
    aquarium().addFish(1, 1);
    aquarium().addFish(1, 2);
    // Eleven seconds outlast both fish, so the safe holds 20 + 15 = 35 and both are idle when they
    // are fed.
    play(11.0);
    ASSERT_EQ(aquarium().getSafeGold(1), 35);
    // The clock moves in play and not in between, so this is the exact time at which the feeding
    // starts.
    const engine::DateTime fedAt = WallClock::now();
    aquarium().reviveScheduler(1);
    ASSERT_NE(work(eScheduler::AdsAquariumFeed, 1), nullptr);
    // The 600 seconds are the feedTime of aquarium 1 in the fixture's table.
    EXPECT_EQ(work(eScheduler::AdsAquariumFeed, 1)->IntervalTime(), TimeSpan::fromSeconds(600));
    play(11.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 70);

    restart();
    ASSERT_NE(work(eScheduler::AdsAquariumFeed, 1), nullptr) << "the cool-down comes back";
    EXPECT_EQ(work(eScheduler::AdsAquariumFeed, 1)->StartTime().toString(), fedAt.toString());
}

TEST_F(AquariumTest, AFeedingWhileProductiveRestartsTheProductiveTime) {
    aquarium().addFish(1, 2);  // 5 s
    play(3.0);
    aquarium().reviveScheduler(1);
    play(6.0);
    // Three seconds earn 9, then the feeding starts a full 5 seconds that earn 15, 24 in all. If
    // the unused 2 seconds were added on top, the 6 seconds played would earn 18 and the safe
    // would hold 27.
    EXPECT_EQ(aquarium().getSafeGold(1), 3 * 3 + 5 * 3);
}

TEST_F(AquariumTest, ShortLongAndDamagedRecordsLoadSafely) {
    auto record = std::make_shared<UserAquariumData::Data>();
    UserAquariumData::AquariumData one;
    one.tableId = 1;
    one.slotCount = 7;  // of 5
    one.safeGold = 40;
    // Of these five ids the fish table knows 2 and 1. The ids 0, -3 and 77 are passed over, and
    // the two real fish close up into slots 1 and 2.
    one.fishDatas = {{0, "", ""}, {2, "", ""}, {-3, "", ""}, {77, "", ""}, {1, "", ""}};
    UserAquariumData::AquariumData unknown;
    unknown.tableId = 9;
    unknown.slotCount = 3;
    record->aquariumDatas = {one, unknown};  // aquarium 2 is missing
    aquarium().setData(record);
    EXPECT_EQ(aquarium().getSlotCount(1), 5);
    EXPECT_TRUE(aquarium().isMaxSlot(1));
    EXPECT_EQ(fishIn(1), (std::vector<int32_t>{2, 1, 0, 0, 0})) << "bad entries are skipped, not blocking";
    EXPECT_EQ(aquarium().getSafeGold(1), 40);
    EXPECT_EQ(aquarium().getSlotCount(2), 1) << "a missing aquarium keeps its default slot";
    EXPECT_EQ(work(eScheduler::AquariumFishEnd, 1), nullptr) << "fish without times wait to be fed";
    EXPECT_TRUE(log().contains(engine::LogType::Error, "fish 77 of aquarium 1 is skipped"));

    auto noCount = std::make_shared<UserAquariumData::Data>();
    noCount->aquariumDatas.resize(1);
    noCount->aquariumDatas[0].tableId = 1;  // slotCount missing: read as 0
    // This second load on the same user replaces the first record, so the slot count falls from 5
    // back to the two default slots.
    aquarium().setData(noCount);
    EXPECT_EQ(aquarium().getSlotCount(1), 2) << "the default slots stay bought";
}

TEST_F(AquariumTest, TheNotificationComesAtTheGoldMinuteWhileFishEarn) {
    // Without a fish nothing is earned, and the notification time is empty.
    EXPECT_FALSE(aquarium().getNotifyTime());
    aquarium().addFish(1, 1);
    // The fixture's Common table is empty: minute 0, so midnight of the next day.
    EXPECT_EQ(aquarium().getNotifyTime(), kStart.date().addDays(1));
}

// This runs on UserTest and brings its own tables, because it needs more slots than the
// AquariumTest tables offer: two aquariums with 20 default slots each.
TEST_F(UserTest, TheFishUidPoolRunningOutRefusesTheFish) {
    std::string slots = "id\tprice\tpriceType\n";
    for (int id = 1; id <= 20; ++id) slots += std::to_string(id) + "\t1\t1\n";
    // Builds the comma-separated list 1 to 20 for the defaultSlotIds column, so all slots are
    // bought from the start.
    std::string defaults = "1";
    for (int id = 2; id <= 20; ++id) defaults += "," + std::to_string(id);
    useTables({{"Table/FishTable", kFishHeader + "1\t1\t0\tf\t1\t0\t0\t1\t1\t10\t2\t10\n"},
               {"Table/AquariumTable", "id\tbgMapResId\tdefaultSlotIds\tmaxSafeGold\tfeedTime\n1\t0\t" + defaults +
                                           "\t100\t60\n2\t0\t" + defaults + "\t100\t60\n"},
               {"Table/AquariumSlotTable", slots}});
    UserAquarium& aquarium = user().userAquarium();
    for (int i = 0; i < 20; ++i) aquarium.addFish(1, 1);
    for (int i = 0; i < 10; ++i) aquarium.addFish(2, 1);
    // Thirty fish have used up the uid pool, yet aquarium 2 still has 10 free slots. The refusal
    // of the next fish therefore comes from the pool, and the count stays at 10.
    EXPECT_TRUE(aquarium.canAddFish(2, 1));
    aquarium.addFish(2, 1);
    EXPECT_EQ(aquarium.getFishcount(2), 10);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "the fish uid pool is empty"));
}

}  // namespace
}  // namespace tidewake::user_test

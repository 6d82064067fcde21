/*
 * Checks the scheduler, which counts time for works filed under a kind and a key and calls them
 * back when their interval is reached. Most tests create a work, step frames and compare the
 * recorded reach counts and the time counted so far. Frame time is rounded to milliseconds, capped
 * at 0.2 s and multiplied by the speed before it is added. A work that ends stays in the map until
 * the following pass, and several tests act within that gap.
 */
#include "game/services/scheduler/GameSchedulerManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/text/WallClock.h"
#include "engine/prefs/Preferences.h"
#include "game/player/user/User.h"
#include "tests/game/ShellTest.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

TimeSpan secs(double s) { return TimeSpan::fromSeconds(s); }

class SchedulerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = GameSchedulerManager::instance().get();
        manager->Initialize();
    }
    // A work of kind RespawnFish under key that records every reach count.
    void create(int32_t key, double interval, bool loop, eScheduler kind = eScheduler::RespawnFish) {
        manager->CreateScheduler(kind, key, WallClock::now(), secs(interval),
                                 [this, key](int32_t count) { reaches.push_back({key, count}); }, loop);
    }
    // Looks only among the RespawnFish works and gives null once the work is removed, so a test
    // that steps past an end must check the pointer before using it.
    ScheduleWork* work(int32_t key) const { return manager->GetScheduleWork(eScheduler::RespawnFish, key); }

    GameSchedulerManager* manager = nullptr;
    // Pairs of key and reach count, in the order the callbacks came.
    std::vector<std::pair<int32_t, int32_t>> reaches;
};

TEST_F(SchedulerTest, AWorkReachesInTheFrameItsCountedTimeFirstReachesTheInterval) {
    // With a time scale of 0 the scaled clock stands still, so any time counted below must come
    // from the unscaled one.
    engine::Time::setTimeScale(0.0f);  // counted on unscaled time
    create(1, 10.0, false);
    // Each 1/60 s frame counts 17 ms (rounded to the millisecond): 589 frames reach 10.013 s.
    frames(588);
    EXPECT_TRUE(reaches.empty());
    // 588 x 17 ms is 9.996 s, 4 ms short of the interval, so the next frame is the one that
    // reaches it.
    EXPECT_EQ(work(1)->accumulateDeltaTime(), TimeSpan::fromMilliseconds(588 * 17));
    frames(1);
    ASSERT_EQ(reaches.size(), 1u);
    EXPECT_EQ(reaches[0].second, 1);
    EXPECT_TRUE(work(1)->IsEnd());
    frames(1);  // ended works go one pass later
    EXPECT_EQ(work(1), nullptr);
    EXPECT_EQ(reaches.size(), 1u);
}

TEST_F(SchedulerTest, AFrameCountsAtMostAFifthOfASecond) {
    create(1, 10.0, false);
    // A long frame, as after a stall, adds 0.2 s and not 1 s; the rest is not made up later.
    player().step(1.0f);
    EXPECT_EQ(work(1)->accumulateDeltaTime(), secs(0.2));
    EXPECT_EQ(work(1)->ElapsedTime(), secs(0.2));
    EXPECT_EQ(work(1)->RemainingTime(), secs(9.8));
}

TEST_F(SchedulerTest, ReachCountsRoundHalfToEvenAndLoopsCarryTheRest) {
    struct Case {
        float speed;
        std::vector<int32_t> counts;  // reaches over four 0.2 s frames, interval 1 s
    };
    // 2.5 intervals a frame report 2, then 3 (0.5 carried + 2.5), never counting one twice.
    const Case cases[] = {{12.5f, {2, 3, 2, 3}}, {7.5f, {2, 1, 2, 1}}, {6.5f, {1, 2, 2}}};
    // The carry is the time less the intervals reported, so it can be negative. At 7.5 a frame
    // adds 1.5 intervals: 2 are reported, -0.5 is carried, and the next frame has 1.0 and reports
    // 1. At 6.5 a frame adds 1.3: 1 is reported, then 1.6 gives 2, then 0.9 reports nothing, then
    // 2.2 gives 2, so four frames make three reaches.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        reaches.clear();
        // Removes the work of the previous case. Left in place, it would keep key 1 and the create
        // below would have no effect.
        manager->Dispose();
        create(1, 1.0, true);
        manager->SetSpeed(eScheduler::RespawnFish, c.speed);
        for (int i = 0; i < 4; ++i) player().step(0.2f);
        std::vector<int32_t> counts;
        for (auto [key, count] : reaches) counts.push_back(count);
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(SchedulerTest, ALoopThatReachedWithAnExcessReachesNextAfterTheIntervalLessTheExcess) {
    create(1, 1.0, true);
    manager->SetSpeed(eScheduler::RespawnFish, 1, 6.5f);
    player().step(0.2f);  // 1.3 s: reached, 0.3 s carried
    ASSERT_EQ(reaches.size(), 1u);
    EXPECT_EQ(work(1)->accumulateDeltaTime(), secs(0.3));
    // A reach of a looping work also moves its start time to the present.
    EXPECT_EQ(work(1)->StartTime(), WallClock::now());
    manager->SetSpeed(eScheduler::RespawnFish, 1, 1.0f);
    // Back at speed 1 the three frames add 0.6 s to the 0.3 s carried.
    for (int i = 0; i < 3; ++i) player().step(0.2f);
    EXPECT_EQ(reaches.size(), 1u);  // 0.9 s
    player().step(0.2f);
    EXPECT_EQ(reaches.size(), 2u);  // 1.1 s
}

TEST_F(SchedulerTest, SyncWorkCallsBackWithWholeIntervalsAway) {
    const DateTime start = WallClock::now();
    struct Case {
        double away;
        double interval;
        std::vector<int32_t> expected;
    };
    // Only whole intervals count: 25 s away at 10 s gives 2, and 5 s gives no call at all. A last
    // time equal to the start or before it also stays silent. An interval of 0 reports a single
    // reach.
    const Case cases[] = {{25, 10, {2}}, {5, 10, {}}, {0, 10, {}}, {-3, 10, {}}, {1, 0, {1}}};
    for (const Case& c : cases) {
        std::vector<int32_t> got;
        ScheduleWork w(start, secs(c.interval), [&](int32_t n) { got.push_back(n); });
        w.SyncWork(start + secs(c.away));
        EXPECT_EQ(got, c.expected) << c.away << " s away";
        // SyncWork reports the reaches but leaves the work's start where it was.
        EXPECT_EQ(w.StartTime(), start);
    }
}

TEST_F(SchedulerTest, SyncTimeRedatesAWorkAfterTimeAway) {
    const DateTime now = WallClock::now();
    // Looping: 25 s away of 10 s intervals leaves 5 s spent in the current one.
    create(1, 10.0, true);
    // 25 s holds two whole intervals, so 25 - 20 = 5 s remain counted. ReachTime is the given
    // start plus one interval, -25 + 10 = -15 s from now.
    manager->SyncScheduleTime(eScheduler::RespawnFish, 1, now - secs(25));
    EXPECT_EQ(work(1)->accumulateDeltaTime(), secs(5));
    EXPECT_EQ(work(1)->ReachTime(), now - secs(15));
    EXPECT_FALSE(work(1)->IsEnd());
    // A start in the future counts from now.
    create(2, 10.0, true);
    // Without the move to now, the work would have to wait out 30 s before its interval even
    // began.
    manager->SyncScheduleTime(eScheduler::RespawnFish, 2, now + secs(30));
    EXPECT_EQ(work(2)->StartTime(), now);
    EXPECT_EQ(work(2)->accumulateDeltaTime(), TimeSpan::zero());
    // Not looping and more than an interval late: ended, removed at the next pass, no callback.
    create(3, 10.0, false);
    manager->SyncScheduleTime(eScheduler::RespawnFish, 3, now - secs(12));
    EXPECT_TRUE(work(3)->IsEnd());
    // Runs one pass directly, without a frame, so that only the removal of the ended work takes
    // place.
    manager->updateSchedulers();
    EXPECT_EQ(work(3), nullptr);
    EXPECT_TRUE(reaches.empty() || reaches.front().first != 3);
}

TEST_F(SchedulerTest, CreatingUnderAKeyInUseKeepsTheRunningWork) {
    create(1, 10.0, false);
    bool second = false;
    // The key is taken by a running work, so this call changes nothing: the interval stays 10 s
    // and the new callback is dropped.
    manager->CreateScheduler(eScheduler::RespawnFish, 1, WallClock::now(), secs(1), [&](int32_t) { second = true; },
                             false);
    EXPECT_EQ(work(1)->IntervalTime(), secs(10));
    EXPECT_EQ(manager->GetScheduleWorkCount(eScheduler::RespawnFish), 1);
    EXPECT_FALSE(second);
}

TEST_F(SchedulerTest, AWorkRecreatedAfterItsEndWinsOverThePendingRemoval) {
    // A respawn that schedules the next respawn of the same fish from its own callback.
    manager->CreateScheduler(
        eScheduler::RespawnFish, 7, WallClock::now(), secs(0.1),
        [this](int32_t) {
            // The work that is calling back still sits under key 7 at this point, but it has
            // ended, so the new one may take its place. The removal due in the next pass must then
            // spare the newcomer.
            manager->CreateScheduler(eScheduler::RespawnFish, 7, WallClock::now(), secs(5),
                                     [this](int32_t n) { reaches.push_back({7, n}); }, false);
        },
        false);
    // Six frames of 17 ms make 102 ms and reach the 0.1 s interval; the seventh is the pass that
    // would remove the old work.
    frames(7);
    ASSERT_NE(work(7), nullptr);
    EXPECT_EQ(work(7)->IntervalTime(), secs(5));
    EXPECT_FALSE(work(7)->IsEnd());
    // Ended from outside and re-created before the next pass: the new one stays too.
    manager->EndScheduleWork(eScheduler::RespawnFish, 7);
    create(7, 3.0, false);
    frames(2);
    ASSERT_NE(work(7), nullptr);
    EXPECT_EQ(work(7)->IntervalTime(), secs(3));
}

TEST_F(SchedulerTest, EndedWorksGoInTheFollowingPassAndCallbacksMayChangeTheMap) {
    create(1, 100.0, false);
    // One frame counts 17 ms, more than this 10 ms interval, so key 2 reaches in the first pass.
    create(2, 0.01, false);
    create(3, 100.0, false);
    // Key 2's reach ends key 1 (already advanced in this pass), removes key 3 (not yet) and
    // adds key 0.
    manager->GetScheduleWork(eScheduler::RespawnFish, 2)->OnReachWork = [this](int32_t) {
        manager->EndScheduleWork(eScheduler::RespawnFish, 1);
        manager->RemoveScheduleWork(eScheduler::RespawnFish, 3);
        create(0, 100.0, false);
    };
    frames(1);
    EXPECT_EQ(work(3), nullptr);
    // Ended during the pass but still there: works marked as ended leave in the pass after.
    ASSERT_NE(work(1), nullptr);
    EXPECT_TRUE(work(1)->IsEnd());
    EXPECT_EQ(work(0)->accumulateDeltaTime(), TimeSpan::zero());  // added during the pass: not advanced
    frames(1);
    EXPECT_EQ(work(1), nullptr);
    EXPECT_EQ(work(2), nullptr);
    // Only key 0 is left, the work added from inside the callback.
    EXPECT_EQ(manager->getAllScheduleWorkCount(), 1);
}

TEST_F(SchedulerTest, PauseSpeedAndDisposal) {
    create(1, 100.0, false);
    create(2, 100.0, true, eScheduler::AquariumFishCollect);
    manager->SetPauseAll(true);
    frames(10);
    EXPECT_EQ(work(1)->accumulateDeltaTime(), TimeSpan::zero());
    manager->SetPauseAll(false);
    manager->SetSpeed(eScheduler::RespawnFish, 2.0f);
    frames(10);
    // At speed 2 a 1/60 s frame gives 33.3 ms, which rounds to 33. The other kind keeps speed 1
    // and counts 10 x 17 ms.
    EXPECT_EQ(work(1)->accumulateDeltaTime(), TimeSpan::fromMilliseconds(330));  // 10 x 33 ms
    EXPECT_EQ(manager->GetScheduleWork(eScheduler::AquariumFishCollect, 2)->accumulateDeltaTime(),
              TimeSpan::fromMilliseconds(170));
    EXPECT_EQ(manager->GetSchedulerCount(), 2);
    // Unknown kinds and keys are ignored.
    manager->SetSpeed(eScheduler::AdsShop, 3.0f);
    manager->EndScheduleWork(eScheduler::RespawnChest, 9);
    EXPECT_EQ(manager->GetScheduleWorkCount(eScheduler::AdsMovePresent), 0);
    // Drops the works of all kinds but leaves the manager able to take new ones and advance them.
    manager->Dispose();
    EXPECT_EQ(manager->GetSchedulerCount(), 0);
    create(3, 0.01, false);  // the routine still runs
    frames(1);
    EXPECT_EQ(reaches.size(), 1u);
}

TEST_F(SchedulerTest, EvaluateAndReset) {
    create(1, 1.0, false);
    EXPECT_EQ(work(1)->Evaluate(), 0.0f);
    player().step(0.2f);
    player().step(0.2f);
    EXPECT_FLOAT_EQ(work(1)->Evaluate(), 0.4f);
    // Five frames of 0.2 s make up the whole interval, so the work ends in the last of them and
    // waits for removal.
    for (int i = 0; i < 3; ++i) player().step(0.2f);
    EXPECT_TRUE(work(1)->IsEnd());
    work(1)->Reset();  // back to running before the removal
    EXPECT_FALSE(work(1)->IsEnd());
    player().step(0.2f);
    ASSERT_NE(work(1), nullptr);
    // 0.2 s and not 1.2 s, so Reset also put the counted time back to zero.
    EXPECT_EQ(work(1)->accumulateDeltaTime(), secs(0.2));
}

class GameSchedulerManagerTest : public shell_test::ShellTest {};

TEST_F(GameSchedulerManagerTest, SavingTheShopSchedulerStoresTheFreeGoldStart) {
    GameSchedulerManager* manager = GameSchedulerManager::instance().get();
    // No callback is given, and none is needed: no frame is run, so the 600 s are not reached
    // before the save.
    manager->CreateScheduler(eScheduler::AdsShop, UserShopFreeGold::kWorkKey, WallClock::now(), secs(600), nullptr,
                             false);
    manager->saveShopScheduler();
    EXPECT_TRUE(engine::Preferences::hasKey("ShopFreeGold"));
}

}  // namespace
}  // namespace tidewake

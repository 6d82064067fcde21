// The shop's free-gold cool-down: a scheduler work whose start is saved and rebuilt on load.

#include <gtest/gtest.h>

#include "engine/text/TimeSpan.h"
#include "game/data/save/DateText.h"
#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

using engine::TimeSpan;

// Looks up the shop's cool-down as one work in the scheduler, where null means that none is
// running. The tests reach it from two sides: one creates the work, saves it and rebuilds it
// through restart(), the other hands records straight to setData(). The fixture's wall clock is
// fixed at kStart, so each start time is an exact offset from it.
ScheduleWork* freeGoldWork() {
    return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsShop, UserShopFreeGold::kWorkKey);
}

TEST_F(UserTest, WithoutARecordNoCoolDownIsMade) {
    start();
    EXPECT_EQ(freeGoldWork(), nullptr);
    user().userShopFreeGold().saveData();
    EXPECT_EQ(storedJson("ShopFreeGold"), R"({"startTime":""})");
}

TEST_F(UserTest, ARunningCoolDownComesBackAfterARestart) {
    start();
    // Four minutes of a 600-second interval are used up, so six remain and the rebuilt work must
    // still be running.
    const engine::DateTime started = kStart - TimeSpan::fromMinutes(4.0);
    GameSchedulerManager::instance()->CreateScheduler(eScheduler::AdsShop, UserShopFreeGold::kWorkKey, started,
                                                      TimeSpan::fromSeconds(600), [](int32_t) {}, false);
    // restart() drops the works and keeps committed entries only, so without this save there would
    // be nothing to rebuild from.
    GameSchedulerManager::instance()->saveShopScheduler();
    EXPECT_EQ(effects(), std::vector<std::string>{"save:ShopFreeGold"});
    restart();
    ScheduleWork* work = freeGoldWork();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->StartTime(), started);
    EXPECT_EQ(work->IntervalTime(), TimeSpan::fromSeconds(600)) << "the advertisement row's interval";
    EXPECT_FALSE(work->IsEnd());
    EXPECT_EQ(work->accumulateDeltaTime(), TimeSpan::fromMinutes(4.0)) << "re-dated on its own start";
}

TEST_F(UserTest, ACoolDownThatRanOutWhileAwayEndsAndAnUnreadableStartIsNone) {
    start();
    for (const auto& [text, exists] : {std::pair{DateText::toText(kStart - TimeSpan::fromMinutes(20.0)), true},
                                       std::pair{std::string("soon"), false}}) {
        // Removes the work of the round before; otherwise the lookup after the unreadable text
        // could still find it.
        GameSchedulerManager::instance()->Dispose();
        auto record = std::make_shared<UserShopFreeGoldData::Data>();
        record->startTime = text;
        user().userShopFreeGold().setData(record);
        ScheduleWork* work = freeGoldWork();
        ASSERT_EQ(work != nullptr, exists) << text;
        if (work) {
            EXPECT_TRUE(work->IsEnd()) << "removed at the scheduler's next pass";
        }
    }
    frames(1);
    EXPECT_EQ(freeGoldWork(), nullptr);
}

}  // namespace
}  // namespace tidewake::user_test

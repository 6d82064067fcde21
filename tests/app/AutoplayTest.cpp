#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/prefs/Preferences.h"
#include "engine/text/TimeSpan.h"
#include "game/data/enums/eAbilityType.h"
#include "game/data/user/User.h"
#include "tests/app/HeadlessPlayFixture.h"

namespace {

// A player past the tutorials (these runs test the play after them) is made by a short run and
// the tutorial record completed in the store it left.
void completeTutorials(const std::string& folder) {
    ASSERT_TRUE(engine::Preferences::open(folder));
    tidewake::User::instance().userTutorial().completeAll();
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();
}

// A player with the tutorials done and this much gold more than the start gives.
void preparePlayer(const std::string& folder, int64_t extraGold) {
    completeTutorials(folder);
    if (extraGold <= 0) return;
    ASSERT_TRUE(engine::Preferences::open(folder));
    tidewake::User::instance().userCurrency().increaseGold(extraGold);
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();
}

// TIDEWAKE_AUTOPLAY_SECONDS=N plays N seconds instead, with the log shown.
double secondsOr(double seconds) {
    const char* asked = std::getenv("TIDEWAKE_AUTOPLAY_SECONDS");
    return asked ? std::atof(asked) : seconds;
}

}  // namespace

TEST_F(HeadlessPlayFixture, AutoplayShopsClaimsAQuestFishesAndSellsAFullHoldInPort) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    preparePlayer(o.dataFolder, 0);
    o = options(secondsOr(200.0));
    o.quiet = std::getenv("TIDEWAKE_AUTOPLAY_SECONDS") == nullptr;
    const nlohmann::json stats = playForStats(o);
    ASSERT_TRUE(stats.is_object());
    EXPECT_EQ(stats["scene"], "Play");
    EXPECT_GE(stats["catches"].get<int>(), 3) << stats.dump();
    // The daily gift, a full hold sold after sailing home, gear bought and a quest claimed, all
    // within the first minutes.
    EXPECT_GE(stats["sales"].get<int>(), 1) << stats.dump();
    EXPECT_GT(stats["goldEarned"].get<int>(), 200) << stats.dump();
    EXPECT_GE(stats["purchases"].get<int>(), 1) << stats.dump();
    EXPECT_GE(stats["quests"].get<int>(), 1) << stats.dump();
}

// Two runs of ten minutes, the second going on from the first's store: the gold earned keeps
// coming (sales, chests, quests) and the player keeps buying or saving for the next boat or crew. A full hour takes about 90 s of
// wall time headless; the suite plays twenty minutes.
TEST_F(HeadlessPlayFixture, AutoplayKeepsEarningGoldRunAfterRun) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    completeTutorials(o.dataFolder);
    int64_t lastGold = -1;
    int purchases = 0;
    for (int run = 0; run < 2; ++run) {
        o = options(600.0);
        o.startTime = *o.startTime + engine::TimeSpan::fromSeconds(600.0 * run);  // where the last run stopped
        const nlohmann::json stats = playForStats(o);
        ASSERT_TRUE(stats.is_object()) << "run " << run;
        EXPECT_GE(stats["sales"].get<int>(), 2) << "run " << run << ": " << stats.dump();
        EXPECT_GT(stats["goldEarned"].get<int64_t>(), 900) << "run " << run << ": " << stats.dump();
        // Each run either spends on gear or saves up: the gold it ends with moved on.
        const int64_t gold = stats["gold"].get<int64_t>();
        if (lastGold >= 0) {
            EXPECT_TRUE(stats["purchases"].get<int>() > 0 || gold > lastGold) << stats.dump();
        }
        purchases += stats["purchases"].get<int>();
        lastGold = gold;
    }
    EXPECT_GE(purchases, 3);
}

// With gold to spare the autoplay goes through the shop's boat and crew tabs, buys what it can
// pay for and equips it (the hold is empty: it shops in the port before the first trip out).
TEST_F(HeadlessPlayFixture, AutoplayBuysAndEquipsABoatAndACrewItCanPayFor) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    preparePlayer(o.dataFolder, 20000);
    tidewake::AppOptions run = options(40.0);
    run.quiet = std::getenv("TIDEWAKE_AUTOPLAY_SECONDS") == nullptr;
    const nlohmann::json stats = playForStats(run);
    ASSERT_TRUE(stats.is_object());
    tidewake::User& user = tidewake::User::instance();
    EXPECT_GE(user.userBoat().equipId(), 2) << stats.dump();
    EXPECT_GE(user.userCrew().equipId(), 2) << stats.dump();
    EXPECT_GE(stats["purchases"].get<int>(), 2) << stats.dump();
    // Nothing was bought on credit.
    EXPECT_GE(stats["gold"].get<int64_t>(), 0);
}

// With a second map open and gold to spare, the autoplay sails to the new map from the port, buys
// a lure for a cast, and, when the stronger fish there break off every time (the first rod
// holds none of them), sails back to the first map.
TEST_F(HeadlessPlayFixture, AutoplayTriesAnOpenedMapWithALureAndGoesBackWhenItsFishAreTooStrong) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    // Enough for the second boat and crew member, and lures after them.
    preparePlayer(o.dataFolder, 8000);
    ASSERT_TRUE(engine::Preferences::open(o.dataFolder));
    tidewake::User::instance().userMap().acquire(2);
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();

    tidewake::AppOptions run = options(secondsOr(240.0));
    run.quiet = std::getenv("TIDEWAKE_AUTOPLAY_SECONDS") == nullptr;
    int32_t farthestMap = 0;
    bool lureOnHook = false;
    ASSERT_EQ(play(run,
                   [&](int64_t, engine::ScriptedInput&) {
                       if (!tidewake::User::hasInstance()) return true;
                       tidewake::User& user = tidewake::User::instance();
                       farthestMap = std::max(farthestMap, user.userMap().curMapId());
                       lureOnHook = lureOnHook || user.userOptionItem().isEquip(tidewake::eAbilityType::BaitGrade);
                       return true;
                   }),
              0);
    EXPECT_EQ(farthestMap, 2);
    EXPECT_TRUE(lureOnHook);
    EXPECT_EQ(tidewake::User::instance().userMap().curMapId(), 1) << "back after the failed trial";
}

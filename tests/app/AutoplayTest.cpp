#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/prefs/Preferences.h"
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
    completeTutorials(o.dataFolder);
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
// coming (sales, chests, quests) and the player keeps buying. A full hour takes about 90 s of
// wall time headless; the suite plays twenty minutes.
TEST_F(HeadlessPlayFixture, AutoplayKeepsEarningGoldRunAfterRun) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    completeTutorials(o.dataFolder);
    int64_t lastGold = -1;
    for (int run = 0; run < 2; ++run) {
        o = options(600.0);
        o.startTime.reset();  // goes on from the clock's last stop
        const nlohmann::json stats = playForStats(o);
        ASSERT_TRUE(stats.is_object()) << "run " << run;
        EXPECT_GE(stats["sales"].get<int>(), 2) << "run " << run << ": " << stats.dump();
        // First-map holds sell for about 110 to 150 gold and a silver chest adds 35 to 99.
        EXPECT_GT(stats["goldEarned"].get<int64_t>(), 500) << "run " << run << ": " << stats.dump();
        EXPECT_GE(stats["purchases"].get<int>(), 1) << "run " << run << ": " << stats.dump();
        if (lastGold >= 0) {
            EXPECT_NE(stats["gold"].get<int64_t>(), lastGold) << stats.dump();
        }
        lastGold = stats["gold"].get<int64_t>();
    }
}

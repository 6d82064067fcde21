#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/prefs/Preferences.h"
#include "game/data/user/User.h"
#include "tests/app/HeadlessPlayFixture.h"

namespace {

// The tutorials are not in the game yet; a player who has done them is made by a short run and
// the tutorial record completed in the store it left.
void completeTutorials(const std::string& folder) {
    ASSERT_TRUE(engine::Preferences::open(folder));
    tidewake::User::instance().userTutorial().completeAll();
    ASSERT_TRUE(engine::Preferences::save());
    engine::Preferences::useMemory();
}

}  // namespace

TEST_F(HeadlessPlayFixture, AutoplayClaimsTheDailyGiftFishesAndSellsAFullHold) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    completeTutorials(o.dataFolder);
    o = options(std::getenv("TIDEWAKE_AUTOPLAY_SECONDS") ? std::atof(std::getenv("TIDEWAKE_AUTOPLAY_SECONDS")) : 200.0);
    o.quiet = std::getenv("TIDEWAKE_AUTOPLAY_SECONDS") == nullptr;
    const nlohmann::json stats = playForStats(o);
    ASSERT_TRUE(stats.is_object());
    EXPECT_EQ(stats["scene"], "Play");
    EXPECT_GE(stats["catches"].get<int>(), 3) << stats.dump();
    // The daily gift (200) and the first full hold sold in port within the run.
    EXPECT_GE(stats["sales"].get<int>(), 1) << stats.dump();
    EXPECT_GT(stats["goldEarned"].get<int>(), 200) << stats.dump();
}

#include <gtest/gtest.h>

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

TEST_F(HeadlessPlayFixture, AutoplayClaimsTheDailyGiftCastsReelsAndLandsFish) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    completeTutorials(o.dataFolder);
    o = options(120.0);
    const nlohmann::json stats = playForStats(o);
    ASSERT_TRUE(stats.is_object());
    EXPECT_EQ(stats["scene"], "Play");
    EXPECT_GE(stats["catches"].get<int>(), 3) << stats.dump();
    EXPECT_GE(stats["goldEarned"].get<int>(), 200) << stats.dump();  // the first daily gift
}

#include <gtest/gtest.h>

#include <cstdint>

#include "game/player/user/User.h"
#include "tests/app/HeadlessPlayFixture.h"

// A first start under the autoplay: the tutorial chain of the first minutes is walked to its
// end (the steps asked for by play, the first reel, the first catch, the gear box, the hold and
// the second catch), and the game is then played on to a first sale.
TEST_F(HeadlessPlayFixture, AFreshStartWalksTheFirstTutorialsThenFishesAndSells) {
    tidewake::AppOptions o = options(240.0);
    o.fresh = true;
    const nlohmann::json stats = playForStats(o);
    ASSERT_TRUE(stats.is_object());
    // Each step saves as it clears: the player's state at the end is the store's.
    const tidewake::UserTutorial& tutorials = tidewake::User::instance().userTutorial();
    for (int32_t id : {1, 2, 3, 4, 5, 200, 201, 300, 301, 302, 400, 401, 402, 700, 701, 800})
        EXPECT_TRUE(tutorials.isCompleted(id)) << "tutorial " << id << " " << stats.dump();
    EXPECT_EQ(stats["scene"], "Play");
    EXPECT_GE(stats["catches"].get<int>(), 3) << stats.dump();
    EXPECT_GE(stats["sales"].get<int>(), 1) << stats.dump();
}

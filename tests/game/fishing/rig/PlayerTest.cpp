#include "game/fishing/rig/Player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/fishing/PlayRigFixture.h"

namespace {

class PlayerTest : public fishing_test::PlayRigFixture {
protected:
    float localY() { return player->transform().localPosition().y; }
    // Signed local z rotation in degrees (-180..180).
    float rockZ() {
        const float z = player->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

// The rig bobs up to 0.1 and rocks between -0.5 and +0.5 degrees, 2 s each way.
TEST_F(PlayerTest, BobsAndRocksOnTheWater) {
    EXPECT_NEAR(rockZ(), -0.5f, 1e-3f);
    step(120);
    EXPECT_NEAR(localY(), 0.1f, 1e-3f);
    EXPECT_NEAR(rockZ(), 0.5f, 1e-3f);
    step(60);
    EXPECT_GT(localY(), 0.0f);
    EXPECT_LT(localY(), 0.1f);
    step(60);
    EXPECT_NEAR(localY(), 0.0f, 1e-3f);
    EXPECT_NEAR(rockZ(), -0.5f, 1e-3f);
}

TEST_F(PlayerTest, PausedSwayHoldsAndResumesFromItsStart) {
    step(30);
    player->pauseTwenner();
    const float y = localY();
    step(30);
    EXPECT_FLOAT_EQ(localY(), y);
    player->resumeTwenner();
    step(1);
    EXPECT_LT(localY(), y) << "restarted from the bottom";
}

// Released at speed, the boat slows at half its top speed a second and is no longer moved once
// its speed is 0.35 or less.
TEST_F(PlayerTest, CoastsDownAndStopsMovingAtTheThreshold) {
    const float speed = status().boatSpeed();
    for (int i = 0; i < 90; ++i) {
        frames(1);
        player->move(tidewake::Player::MoveDirection::Right);
        fishing->update();
    }
    ASSERT_GT(player->acceleration(), 1.0f);
    float last = player->acceleration();
    while (player->acceleration() > 0.35f) {
        frames(1);
        fishing->update();
        EXPECT_NEAR(last - player->acceleration(), speed * 0.5f / 60.0f, 1e-4f);
        last = player->acceleration();
    }
    const float x = player->position().x;
    step(30);
    EXPECT_FLOAT_EQ(player->position().x, x);
    EXPECT_GT(player->acceleration(), 0.0f) << "kept, not dropped: Move stops it";
}

TEST_F(PlayerTest, TurningLeftFlipsTheSplashes) {
    player->setPosition({10.0f, 0.0f, 0.0f});
    frames(1);
    player->move(tidewake::Player::MoveDirection::Left);
    EXPECT_TRUE(player->boat()->isParticleFlip());
    player->move(tidewake::Player::MoveDirection::Right);
    EXPECT_FALSE(player->boat()->isParticleFlip());
}

}  // namespace

/*
 * Tests the fishing line: how it is built from the settings, how tight and loose change it, and
 * how its drawn points follow the rig. The line is a chain of verlet particles drawn by a
 * LineRenderer, with the rod tip at point 0 and the hook at the last point. The fixture supplies a
 * finished line; the last test makes a bare one that has no points yet.
 */
#include "game/fishing/rig/FishLine.h"

#include <gtest/gtest.h>

#include "framework/verlet/DistanceConstraint.h"
#include "tests/game/fishing/RigFixture.h"

namespace {

class FishLineTest : public fishing_test::RigFixture {
protected:
    std::vector<float> stiffnesses() {
        std::vector<float> out;
        // The cast gives null for other kinds of constraint, so the list holds the distance
        // constraints alone.
        for (const auto& c : line->verlet().constraints)
            if (auto* d = dynamic_cast<Zelkor::DistanceConstraint*>(c.get())) out.push_back(d->stiffness);
        return out;
    }
};

TEST_F(FishLineTest, BuiltFromTheSettingsAlongMinusZ) {
    const auto& s = settings().fishingLine;
    const auto points = line->makeParticlePositions({1.0f, 2.0f, 0.0f});
    ASSERT_EQ(points.size(), static_cast<std::size_t>(s.particleCount));
    // Particle 0 sits at the start and each next one lies one interval further along minus z. With
    // an interval of 0.1, particle 3 is at z -0.3.
    EXPECT_TRUE(points[3] == engine::Vector3(1.0f, 2.0f, -3.0f * s.particleInterval));
    EXPECT_EQ(line->verlet().particles.size(), static_cast<std::size_t>(s.particleCount));
    EXPECT_FLOAT_EQ(line->verlet().Friction(), s.friction);
    EXPECT_TRUE(line->verlet().Gravity() == s.gravity);
    auto renderer = line->getComponent<engine::LineRenderer>();
    EXPECT_FLOAT_EQ(renderer->startWidth(), s.lineRendererStartWidth);
    EXPECT_FLOAT_EQ(renderer->endWidth(), s.lineRendererEndWidth);
}

TEST_F(FishLineTest, TightAndLooseSetTheStiffness) {
    line->excuteTight();
    for (float k : stiffnesses()) EXPECT_FLOAT_EQ(k, 500.0f);
    line->excuteLoose();
    for (float k : stiffnesses()) EXPECT_FLOAT_EQ(k, settings().fishingLine.stiffness);
}

// The ends follow the rod tip and the hook each step, also in the late phase on its own.
TEST_F(FishLineTest, EndsFollowTheRodTipAndTheHook) {
    step(30);
    auto renderer = line->getComponent<engine::LineRenderer>();
    const int32_t n = renderer->positionCount();
    ASSERT_GE(n, 2);
    EXPECT_TRUE(renderer->getPosition(0) == rodTip());
    EXPECT_TRUE(renderer->getPosition(n - 1) == hook->position());
    EXPECT_TRUE(line->getEndPrevPosition() == renderer->getPosition(n - 2));

    // Moving the hook after the last step makes the old end point wrong, so a match below proves
    // that the late phase refreshed it.
    hook->transform().setPosition(hook->position() + engine::Vector3(2.0f, 0.0f, 0.0f));
    frames(1);  // only the late-phase step
    EXPECT_TRUE(renderer->getPosition(n - 1) == hook->position());
}

TEST_F(FishLineTest, EndPrevPositionIsZeroWithoutTwoPoints) {
    auto bare = makeObject("Bare");
    bare->addComponent<engine::LineRenderer>();
    auto other = bare->addComponent<tidewake::FishLine>();
    EXPECT_TRUE(other->getEndPrevPosition() == engine::Vector3());
    frames(2);
    EXPECT_TRUE(exceptions().empty()) << "a line not yet built skips its late step";
}

}  // namespace

/*
 * Checks tweens that move, scale and rotate a transform, in local and in world space. Each tween
 * is started on a transform and carried forward by stepping the player, and the transform is then
 * read back. Later tweens start from the pose that earlier ones left behind, so the order of the
 * blocks matters.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ExpectNear.h"

using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::TransformTweens;
using engine::Tweens;
using engine::Vector3;

using testing_support::expectNear;

namespace {

class TransformTweensTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(TransformTweensTest, MovesAndScalesReachTheirEndsAndKeepTheOtherAxes) {
    auto parent = makeObject("parent");
    auto child = makeObject("child", parent);
    // With the parent at x = 10, world and local positions differ, so a move in the wrong space is
    // visible.
    parent->transform().setPosition({10, 0, 0});
    Transform& c = child->transform();
    c.setLocalPosition({1, 2, 3});

    // Halfway, y has gone from 2 to 3, while x and z stay at 1 and 3.
    TransformTweens::localMoveY(c, 4.0f, 0.25f).setEase(Ease::Linear);
    player().step(0.125f);
    expectNear(c.localPosition(), {1, 3, 3});
    player().step(0.125f);
    EXPECT_EQ(c.localPosition(), Vector3(1, 4, 3));

    // No ease is chosen here, so only the end is checked. World x = 20 is local x = 10 under this
    // parent.
    TransformTweens::move(c, {20, 0, 0}, 0.25f);
    player().step(0.25f);
    expectNear(c.position(), {20, 0, 0});
    expectNear(c.localPosition(), {10, 0, 0});

    TransformTweens::localMove(c, {0, 0, 0}, 0.25f);
    // Runs alongside the move on the same transform; the single number applies to all three axes.
    TransformTweens::localScale(c, 2.0f, 0.25f).setEase(Ease::Linear);
    player().step(0.125f);
    expectNear(c.localScale(), {1.5f, 1.5f, 1.5f});
    player().step(0.125f);
    EXPECT_EQ(c.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(c.localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(Tweens::isTweening(c));
}

TEST_F(TransformTweensTest, RockingAboutZPassesThroughZeroTheShortWay) {
    // The boat's rocking: from -0.5 degrees to +0.5 and back, without going round the circle.
    auto rig = makeObject("rig");
    Transform& t = rig->transform();
    t.setLocalEulerAngles({0, 0, -0.5f});
    TransformTweens::localRotateZ(t, 0.5f, 2.0f).setEase(Ease::InOutQuad).setLoops(-1, LoopType::Yoyo);
    engine::Time::setMaximumDeltaTime(10.0f);
    player().step(1.0f);
    // Angles are compared by their shortest difference, since the same rotation may be read back
    // as a value near 0 or near 360.
    EXPECT_NEAR(engine::Mathf::deltaAngle(0.0f, t.localEulerAngles().z), 0.0f, 1e-3f);
    player().step(1.0f);
    EXPECT_NEAR(engine::Mathf::deltaAngle(0.5f, t.localEulerAngles().z), 0.0f, 1e-3f);
    player().step(1.5f);  // on the way back: InOutQuad at 0.25 of the cycle gives 0.875 of it
    // Three quarters into the return leg, 0.25 of the way remains to the start. That eases to
    // 0.125, so the angle is -0.5 + 0.125 = -0.375, the same as 0.5 - 0.875.
    EXPECT_NEAR(engine::Mathf::deltaAngle(0.5f - 0.875f, t.localEulerAngles().z), 0.0f, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().x, 0.0f, 1e-3f);
    // The loop is endless, so the tween is still active and is counted by the kill.
    EXPECT_EQ(Tweens::kill(t), 1);
}

/*
 * Drives a line renderer by hand and a trail renderer through frames, then reads back points,
 * counts and bounds. The line tests set the count first, because it fixes which indices can be
 * written. The trail test moves its object before a frame and lets the frames add and expire
 * points.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTest.h"

using engine::LineRenderer;
using engine::Vector3;

namespace {
class LineRendererTest : public render_test::RenderTest {};
}  // namespace

TEST_F(LineRendererTest, PointsAreSetAndReadWithinTheCount) {
    auto line = makeObject("line")->addComponent<LineRenderer>();
    line->setPositionCount(3);
    line->setPosition(1, {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(line->getPosition(1), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(line->getPosition(2), Vector3::zero());
    line->setPosition(3, {9.0f, 9.0f, 9.0f});  // out of range: logged, ignored
    EXPECT_EQ(line->getPosition(-1), Vector3::zero());
    // One error comes from the write at index 3 and one from the read at index -1.
    EXPECT_EQ(errors().size(), 2u);
    const std::vector<Vector3> more{
        {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, -3.0f, 0.0f}, {7.0f, 7.0f, 7.0f}};
    EXPECT_EQ(line->setPositions(more), 3);  // only as many as the count
    EXPECT_EQ(line->getPosition(2), Vector3(2.0f, -3.0f, 0.0f));
    // A negative count is taken as zero.
    line->setPositionCount(-2);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineRendererTest, BoundsCoverThePointsInWorldOrLocalSpace) {
    auto o = makeObject("line");
    o->transform().setPosition({10.0f, 0.0f, 0.0f});
    auto line = o->addComponent<LineRenderer>();
    line->setStartWidth(0.2f);
    line->setEndWidth(0.4f);
    line->setPositionCount(2);
    line->setPosition(0, {0.0f, 0.0f, 0.0f});
    line->setPosition(1, {2.0f, 1.0f, 0.0f});
    // The box is padded on every axis by half the wider end, 0.4 / 2 = 0.2; the object's x of 10
    // plays no part while the points are in world space.
    EXPECT_EQ(line->bounds().min(), Vector3(-0.2f, -0.2f, -0.2f));
    EXPECT_EQ(line->bounds().max(), Vector3(2.2f, 1.2f, 0.2f));
    line->setUseWorldSpace(false);
    // Now the point is relative to the object: 10 + 2 = 12.
    EXPECT_EQ(line->worldPosition(1), Vector3(12.0f, 1.0f, 0.0f));
    // A mesh renderer stands for a unit box scaled by its object.
    auto mesh = makeObject("mesh")->addComponent<engine::MeshRenderer>();
    // The mirrored y scale still gives a positive size.
    mesh->transform().setLocalScale({2.0f, -3.0f, 1.0f});
    EXPECT_EQ(mesh->bounds().size(), Vector3(2.0f, 3.0f, 1.0f));
}

TEST_F(LineRendererTest, ATrailFollowsItsObjectAndForgetsOldPoints) {
    auto o = makeObject("hook");
    auto trail = o->addComponent<engine::TrailRenderer>();
    trail->setTime(0.1f);
    for (int i = 0; i < 3; ++i) {
        o->transform().setPosition({static_cast<float>(i), 0.0f, 0.0f});
        frames(1);
    }
    EXPECT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->getPosition(0), Vector3::zero());
    frames(1);  // standing still adds no point
    EXPECT_EQ(trail->positionCount(), 3);
    frames(10);  // older points expire; at most a fresh one at the resting place remains
    EXPECT_LE(trail->positionCount(), 1);
    // With emission off no fresh point replaces the expired ones, so the count reaches exactly
    // zero.
    trail->setEmitting(false);
    frames(10);
    EXPECT_EQ(trail->positionCount(), 0);
    o->transform().setPosition({5.0f, 0.0f, 0.0f});
    trail->setEmitting(true);
    frames(1);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

/*
 * Checks paths as plain geometry and as motion. The geometry tests ask a path for points by
 * fraction of its length, for straight and for Catmull-Rom segments. The motion tests drive a
 * transform along waypoints, through a tween made in code or a path component, by stepping the
 * player. In both kinds of motion the object's position at the start is the first point of the
 * route, ahead of the listed waypoints.
 */
#include "engine/tween/Path.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ExpectNear.h"

using engine::Ease;
using engine::Path;
using engine::PathSpace;
using engine::PathType;
using engine::Vector3;

using testing_support::expectNear;

namespace {

class PathTweenTest : public testing_support::EngineTest {};

}  // namespace

TEST(PathTest, LinearPathIsFoundByFractionOfItsLength) {
    // The segments are 10 and 30 long, 40 in all. A fraction of 0.125 is 5 units along the first
    // segment; 0.5 is 20 units, which is 10 into the second.
    Path p({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(p.length(), 40.0f);
    expectNear(p.pointAt(0.125f), {5, 0, 0});
    expectNear(p.pointAt(0.25f), {10, 0, 0});
    expectNear(p.pointAt(0.5f), {10, 10, 0});
    EXPECT_EQ(p.pointAt(1.0f), Vector3(10, 30, 0));
    // Fractions outside 0 to 1 are held at the nearest end of the path.
    EXPECT_EQ(p.pointAt(1.2f), Vector3(10, 30, 0));
    EXPECT_EQ(p.pointAt(-1.0f), Vector3(0, 0, 0));
    // Degenerate paths stand still.
    EXPECT_EQ(Path({{3, 4, 5}}, PathType::CatmullRom).pointAt(0.5f), Vector3(3, 4, 5));
    EXPECT_EQ(Path({}, PathType::Linear).pointAt(0.5f), Vector3(0, 0, 0));
}

TEST(PathTest, CatmullRomPassesThroughEveryPointAtEvenSpeed) {
    Path line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, PathType::CatmullRom);
    EXPECT_NEAR(line.length(), 3.0f, 1e-3f);
    expectNear(line.pointAt(0.5f), {1.5f, 0, 0}, 1e-3f);
    // A tenth of the length should be a tenth of the way, even inside the first segment. The wider
    // tolerance leaves room for the approximated arc length.
    expectNear(line.pointAt(0.1f), {0.3f, 0, 0}, 1e-2f);

    Path curve({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, PathType::CatmullRom);
    EXPECT_GT(curve.length(), 30.0f);  // a rounded path, a little longer than the polyline
    for (Vector3 waypoint : {Vector3{10, 0, 0}, Vector3{10, 10, 0}}) {
        float nearest = 1e9f;
        // The curve is a little over 30 long, so samples lie roughly 0.016 apart, well within the
        // 0.05 allowed below.
        for (int i = 0; i <= 2000; ++i)
            nearest = std::fmin(nearest, Vector3::distance(curve.pointAt(i / 2000.0f), waypoint));
        EXPECT_LT(nearest, 0.05f);
    }
}

TEST_F(PathTweenTest, ATransformFollowsThePathFromWhereItStandsInLocalOrWorldSpace) {
    // As the tutorial's camera path: a copy placed under a root dummy, its points local to it.
    engine::Time::setMaximumDeltaTime(10.0f);
    auto root = makeObject("TutorialObservePathRootDummy");
    // The root's offset makes local and world results differ, so waypoints taken in the wrong
    // space would show up as a shift of 100.
    root->transform().setPosition({100, 0, 0});
    auto mover = makeObject("path", root);
    mover->transform().setLocalPosition({0, 0, 0});
    std::vector<Vector3> seen;
    // The route runs (0,0,0), (10,0,0), (10,10,0): 20 units in 2 s. After 0.5 s the mover is 5
    // along, which is x = 105 in world space.
    auto t = engine::Tweens::path(mover->transform(), {{10, 0, 0}, {10, 10, 0}}, 2.0f, PathType::Linear,
                                  PathSpace::Local)
                 .setEase(Ease::Linear)
                 .onUpdate([&] { seen.push_back(mover->transform().position()); });
    bool done = false;
    // The handle is still usable after the chain that built the tween, so the callback can be
    // attached before the first step.
    t.onComplete([&] { done = true; });
    player().step(0.5f);
    expectNear(mover->transform().position(), {105, 0, 0});
    player().step(0.25f);
    player().step(0.25f);
    expectNear(mover->transform().position(), {110, 0, 0});
    player().step(0.33f);
    player().step(0.33f);
    player().step(0.34f);
    EXPECT_TRUE(done);
    EXPECT_EQ(mover->transform().localPosition(), Vector3(10, 10, 0));
    // Six steps were played, and the completing one also reports an update.
    EXPECT_EQ(seen.size(), 6u);

    auto other = makeObject("other");
    other->transform().setPosition({0, 0, 5});
    engine::Tweens::path(other->transform(), {{0, 4, 5}}, 1.0f).setEase(Ease::Linear);
    player().step(0.25f);
    expectNear(other->transform().position(), {0, 1, 5});
}

TEST_F(PathTweenTest, AnAuthoredPathPlaysOnAskingAndReportsEachStepAndItsEnd) {
    engine::Time::setMaximumDeltaTime(10.0f);
    auto o = makeObject("ObservePath");
    auto path = o->addComponent<engine::TweenPath>();
    // The object starts at the origin, so the whole route is 4 + 8 = 12 units. Halfway is 6 units:
    // 4 down, then 2 across, giving (2,-4,0).
    path->waypoints = {{0, -4, 0}, {8, -4, 0}};
    path->duration = 3.0f;
    path->pathType = PathType::Linear;
    int updates = 0;
    bool done = false;
    path->setOnUpdate([&] { ++updates; });
    player().step(0.5f);
    EXPECT_EQ(updates, 0);  // not played yet
    path->play();
    // Attached after play() on purpose: a callback set while the path is running must still be
    // called.
    path->setOnComplete([&] { done = true; });
    player().step(1.5f);
    expectNear(o->transform().localPosition(), {2, -4, 0});
    player().step(1.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(o->transform().localPosition(), Vector3(8, -4, 0));
}

/*
 * Moves a transform by routines that run on a host behaviour, one for the position and one for the
 * facing, each with its own handle. The first step happens inside move itself and later ones as
 * frames pass; the callback gets false for a step on the way and true at the end. An empty handle
 * means that its routine is over or was stopped.
 */
#include "framework/mover/ObjectMover.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::Vector3;

class Host : public engine::Behaviour {};

class ObjectMoverTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = makeObject("host")->addComponent<Host>();
        target = Ref<engine::Transform>(&makeObject("target")->transform());
        // One frame passes first so that move, which steps at once, already has a normal frame
        // time to work with.
        frames(1);
    }
    Ref<Host> host;
    Ref<engine::Transform> target;
    std::vector<bool> reports;
};

TEST_F(ObjectMoverTest, MoveToItsOwnPlaceIsDoneInTheFirstStep) {
    Zelkor::ObjectMover mover;
    target->setPosition({1, 2, 3});
    // No frame is stepped in this test: the single report and the emptied handles both come from
    // the call to move.
    mover.move(host, target, {1, 2, 3}, 5.0f, false, [&](bool done) { reports.push_back(done); });
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(mover.moveHandle().isEmpty());
    EXPECT_TRUE(mover.forwardHandle().isEmpty());
    EXPECT_EQ(target->position(), (Vector3{1, 2, 3}));
}

TEST_F(ObjectMoverTest, MovesAtConstantSpeedEndsExactlyAndTurnsTowardTravel) {
    Zelkor::ObjectMover mover;
    // 1 unit at 30 units/s: two steps of 0.5, then the exact destination.
    mover.move(host, target, {1, 0, 0}, 30.0f, true, [&](bool done) { reports.push_back(done); });
    EXPECT_FALSE(mover.moveHandle().isEmpty());
    EXPECT_NEAR(target->localPosition().x, 0.5f, 1e-5f);
    // The first of these frames reaches x = 1 but reports false; the second reports true and
    // empties the move handle.
    frames(2);
    EXPECT_EQ(reports, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(target->localPosition(), (Vector3{1, 0, 0}));
    EXPECT_TRUE(mover.moveHandle().isEmpty());
    // The turn was capped by the move's time (1/30 s): facing +x by now.
    frames(2);
    EXPECT_TRUE(mover.forwardHandle().isEmpty());
    EXPECT_NEAR(target->forward().x, 1.0f, 1e-4f);
}

TEST_F(ObjectMoverTest, NewMoveReplacesTheOldOneAndStopEmptiesBoth) {
    Zelkor::ObjectMover mover;
    int oldReports = 0;
    mover.move(host, target, {10, 0, 0}, 1.0f, false, [&](bool) { ++oldReports; });
    mover.move(host, target, {0, 0, -10}, 1.0f, false, nullptr);
    frames(3);
    // The one report is the step made inside the first move call. The second call stopped that
    // routine, so three more frames add nothing.
    EXPECT_EQ(oldReports, 1);
    mover.stop(host);
    EXPECT_TRUE(mover.moveHandle().isEmpty());
    EXPECT_TRUE(mover.forwardHandle().isEmpty());
    EXPECT_EQ(host->routineCount(), 0u);
    mover.move(nullptr, target, {}, 1.0f, false, nullptr);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed: owner is null"));
}

}  // namespace

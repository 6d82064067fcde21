/*
 * Steps a point from a start to an end with explicit time steps and compares the (done, position)
 * pairs handed to the callback. The base speed is distance divided by move time; of the two
 * optional curves passed to update, the first shapes the position along the way and the second
 * adds to the speed.
 */
#include "framework/mover/Mover.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;
using Report = std::pair<bool, Vector3>;

class MoverTest : public testing_support::EngineTest {
protected:
    // One mover serves several runs within a test, because initialize starts the movement over.
    Zelkor::Mover mover;
    std::vector<Report> reports;
    Zelkor::Mover::Callback record() {
        return [this](bool done, Vector3 p) { reports.emplace_back(done, p); };
    }
};

TEST_F(MoverTest, StartEqualToEndIsDoneOnEveryStep) {
    mover.initialize({1, 1, 0}, {1, 1, 0}, 1.0f);
    mover.update(0.1f, nullptr, nullptr, record());
    mover.update(0.1f, nullptr, nullptr, record());
    EXPECT_EQ(reports, (std::vector<Report>{{true, {1, 1, 0}}, {true, {1, 1, 0}}}));
}

TEST_F(MoverTest, LandingExactlyOnTheEndIsNotDoneUntilTheNextStep) {
    mover.initialize({0, 0, 0}, {4, 0, 0}, 1.0f);  // 4 units/s
    EXPECT_EQ(mover.calvLastMoveTime(), 1.0f);
    // Steps of 0.5 s cover 2 units each. The second reaches 4 but still reports false, and the
    // third finds the point already there and reports true.
    for (int i = 0; i < 3; ++i) mover.update(0.5f, nullptr, nullptr, record());
    EXPECT_EQ(reports, (std::vector<Report>{{false, {2, 0, 0}}, {false, {4, 0, 0}}, {true, {4, 0, 0}}}));
}

TEST_F(MoverTest, CurvesShapeTheWayAndTheSpeed) {
    // An acceleration curve that is 0 everywhere keeps the base speed.
    engine::AnimationCurve flat = engine::AnimationCurve::constant(0.0f, 1.0f, 0.0f);
    // The base speed is 10 units / 2 s = 5, so half a second covers 2.5.
    mover.initialize({0, 0, 0}, {0, 10, 0}, 2.0f);
    mover.update(0.5f, nullptr, &flat, record());
    EXPECT_EQ(reports.back(), (Report{false, {0, 2.5f, 0}}));
    EXPECT_EQ(mover.moveV(), 5.0f);

    // A move curve that holds at 0 keeps the point at the start while distance is covered.
    engine::AnimationCurve hold = engine::AnimationCurve::constant(0.0f, 1.0f, 0.0f);
    mover.initialize({0, 0, 0}, {0, 10, 0}, 2.0f);
    mover.update(0.5f, &hold, nullptr, record());
    EXPECT_EQ(reports.back(), (Report{false, {0, 0, 0}}));

    // Acceleration 4 (units/s per s of elapsed time) on top of the base speed.
    engine::AnimationCurve accel = engine::AnimationCurve::constant(0.0f, 1.0f, 4.0f);
    // The speed becomes 5 + 4 * 0.5 = 7, and the step covers 7 * 0.5 = 3.5.
    mover.initialize({0, 0, 0}, {0, 10, 0}, 2.0f);
    mover.update(0.5f, nullptr, &accel, record());
    EXPECT_EQ(mover.moveV(), 7.0f);
    EXPECT_EQ(reports.back(), (Report{false, {0, 3.5f, 0}}));
}

TEST_F(MoverTest, NonPositiveTimeIsReported) {
    // The bad duration is logged and initialize still returns normally, so a caller learns of it
    // from the log alone.
    mover.initialize({0, 0, 0}, {1, 0, 0}, 0.0f);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed: Invalid moveTime 0"));
}

}  // namespace

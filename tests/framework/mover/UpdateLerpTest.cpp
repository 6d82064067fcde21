/*
 * Checks interpolators that are advanced by explicit time steps and report a done flag with the
 * current value. Once the end is reached, further updates repeat the end value with done set.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/mover/UpdateLerpValue.h"
#include "framework/mover/UpdateLerpVector3.h"
#include "tests/support/EngineTest.h"

namespace {

class UpdateLerpTest : public testing_support::EngineTest {};

TEST_F(UpdateLerpTest, ValueReportsQuartersThenTheEndAgainAndAgain) {
    Zelkor::UpdateLerpValue lerp;
    lerp.initialize(2.0f, 6.0f, 1.0f);
    std::vector<std::pair<bool, float>> reports;
    auto cb = [&](bool done, float v) { reports.emplace_back(done, v); };
    // Quarter steps from 2 to 6 add 1 each. The fourth lands on 6 and reports done in the same
    // step.
    for (int i = 0; i < 5; ++i) lerp.update(0.25f, cb);
    EXPECT_EQ(reports, (std::vector<std::pair<bool, float>>{
                           {false, 3.0f}, {false, 4.0f}, {false, 5.0f}, {true, 6.0f}, {true, 6.0f}}));
    lerp.initialize(0.0f, 1.0f, 0.0f);  // zero time: done at once
    reports.clear();
    lerp.update(0.0f, cb);
    EXPECT_EQ(reports.at(0), (std::pair<bool, float>{true, 1.0f}));
}

TEST_F(UpdateLerpTest, MissingCallbackIsLoggedAndTimeStillAdvances) {
    Zelkor::UpdateLerpVector3 lerp;
    lerp.initialize({0, 0, 0}, {4, 0, 0}, 1.0f);
    lerp.update(0.5f, nullptr);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed: callback is null"));
    engine::Vector3 got;
    // Starting from true makes the later check fail if the callback is not called.
    bool done = true;
    lerp.update(0.25f, [&](bool d, engine::Vector3 v) {
        done = d;
        got = v;
    });
    EXPECT_FALSE(done);
    // The step without a callback still counted: 0.5 + 0.25 = 0.75 of the way to 4 is 3.
    EXPECT_EQ(got, (engine::Vector3{3, 0, 0}));
}

}  // namespace

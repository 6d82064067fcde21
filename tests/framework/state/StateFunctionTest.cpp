/*
 * Builds state functions out of begin, update and end callbacks and checks when each one runs.
 * Cases are registered with addCase before setCase selects one by number, and update then runs the
 * current one. Callbacks write to locals captured by reference, which the test reads afterwards.
 */
#include "framework/state/StateFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using Zelkor::Args;
using Zelkor::StateFunctionCase;

class StateFunctionTest : public testing_support::EngineTest {};

TEST_F(StateFunctionTest, CallbacksRunInOrderWithArguments) {
    std::vector<std::string> calls;
    Zelkor::StateFunction f;
    f.addCase(0,
              StateFunctionCase([&](const Args& a) { calls.push_back("a.begin" + std::to_string(a.size())); },
                                [&] { calls.push_back("a.update"); }, [&] { calls.push_back("a.end"); }));
    f.addCase(1, StateFunctionCase([&](const Args&) { calls.push_back("b.begin"); }, nullptr, nullptr));
    f.addCase(1, StateFunctionCase());
    // The refused second registration leaves the first in place, so the switch to 1 still yields
    // b.begin.
    EXPECT_TRUE(log().contains(LogType::Error, "Failed addCase(), 1 type is already exist"));
    EXPECT_EQ(f.curType(), -1);
    f.setCase(0, Args{1, 2});
    f.update();
    f.setCase(1);
    f.update();  // no update callback
    EXPECT_EQ(calls, (std::vector<std::string>{"a.begin2", "a.update", "a.end", "b.begin"}));
    // An unknown number is logged yet still becomes the current one; initialize() then brings back
    // -1.
    f.setCase(4);
    EXPECT_EQ(f.curType(), 4);
    EXPECT_TRUE(log().contains(LogType::Error, "Failed setCase(), 4 type is not found"));
    f.initialize();
    EXPECT_EQ(f.curType(), -1);
}

TEST_F(StateFunctionTest, EmptyCaseCanBeEnteredUpdatedAndLeft) {
    Zelkor::StateFunction f;
    f.addCase(3, StateFunctionCase(nullptr, nullptr, nullptr));
    f.addCase(4, StateFunctionCase());
    f.setCase(3);
    f.update();
    f.setCase(4);
    EXPECT_EQ(f.curType(), 4);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StateFunctionTest, EndCallbackThatSwitchesDoesNotEndItselfAgain) {
    Zelkor::StateFunction f;
    int ends = 0;
    f.addCase(0, StateFunctionCase(nullptr, nullptr, [&] {
                  ++ends;
                  f.setCase(2);
              }));
    f.addCase(1, StateFunctionCase());
    f.addCase(2, StateFunctionCase());
    f.setCase(0);
    // Leaving 0 runs its end callback, which asks for 2 in the middle of the switch. The end
    // callback isn't run a second time, and the outer switch finishes last, so 1 is current.
    f.setCase(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(f.curType(), 1);
}

}  // namespace

/*
 * Checks that state resets which register themselves run by ascending order number and then by
 * name, and that an engine reset restores the clock.
 */
#include "engine/core/StateRegistry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "tests/support/EngineReset.h"
#include "tests/support/EngineTest.h"

namespace {

std::string g_trace;
void resetB() { g_trace += "b"; }
void resetA() { g_trace += "a"; }
void resetLate() { g_trace += "z"; }

// Registered from this file as any facility does from its own.
const engine::StateReset kLate{1000000, "late", &resetLate};
// Declared before kA with the same order 999999, so only the name can put a ahead of b; kLate's
// 1000000 puts z last.
const engine::StateReset kB{999999, "b", &resetB};
const engine::StateReset kA{999999, "a", &resetA};

class StateRegistryTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(StateRegistryTest, EveryRegisteredResetRunsByOrderThenName) {
    g_trace.clear();
    engine::StateRegistry::resetAll();
    EXPECT_EQ(g_trace, "abz");
}

TEST_F(StateRegistryTest, FacilitiesResetThemselvesWithoutAHandKeptList) {
    engine::Time::setTimeScale(3.0f);
    player().step(0.1f);
    testing_support::resetEngine();
    EXPECT_EQ(engine::Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

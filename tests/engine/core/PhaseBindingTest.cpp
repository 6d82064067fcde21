#include "engine/core/PhaseBinding.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

class PhaseBindingTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(PhaseBindingTest, PutsEveryHookOncePerPlayerAndMovesOnRequest) {
    std::vector<std::string> trace;
    engine::PhaseBinding binding{
        {{engine::Phase::Update, 0}, [&](const engine::FrameContext&) { trace.push_back("update"); }},
        {{engine::Phase::Render, 0}, [&](const engine::FrameContext&) { trace.push_back("render"); }},
    };
    binding.ensure();
    binding.ensure();
    player().step(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "render"}));

    {
        engine::Player other;
        binding.ensure();  // on the new current player, still on the first one
        EXPECT_TRUE(binding.isBoundTo(other));
        EXPECT_TRUE(binding.isBoundTo(player()));
        binding.moveTo(other);
        EXPECT_FALSE(binding.isBoundTo(player()));
        trace.clear();
        player().step(0.02f);
        EXPECT_TRUE(trace.empty());
    }
    // The player that held them is gone: nothing is bound, and a new ensure binds again.
    EXPECT_FALSE(binding.isBound());
    binding.ensure();
    trace.clear();
    player().step(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "render"}));
    binding.detach();
    trace.clear();
    player().step(0.02f);
    EXPECT_TRUE(trace.empty());
}

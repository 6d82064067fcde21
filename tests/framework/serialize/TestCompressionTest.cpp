/*
 * Runs a component through three frames and compares its object, the world's object count and the
 * log with their state before, so a hook with a side effect fails the test.
 */
#include "framework/serialize/TestCompression.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace {
class TestCompressionTest : public testing_support::EngineTest {};
}  // namespace

// The component takes part in the first-frame and per-frame passes, and its hooks change nothing:
// not its object, not the world, not the log.
TEST_F(TestCompressionTest, ItsHooksRunEveryFrameAndChangeNothing) {
    using engine::BehaviourPass;
    constexpr uint8_t passes = engine::Behaviour::passesOf<Zelkor::TestCompression>();
    // The whole mask is compared, so a bit for a further pass fails here even if its hook does
    // nothing.
    EXPECT_EQ(passes, 1u << static_cast<unsigned>(BehaviourPass::Update));

    auto holder = makeObject("holder");
    holder->transform().setPosition({1, 2, 3});
    auto component = holder->addComponent<Zelkor::TestCompression>();
    // Taken once the holder and component exist, so a difference can come just from the frames.
    const std::size_t objects = engine::World::objectCount();
    log().clear();
    frames(3);
    EXPECT_TRUE(component->hasStarted());
    EXPECT_TRUE(component->takesPart());
    EXPECT_TRUE(component->enabled());
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(holder->name(), "holder");
    EXPECT_EQ(holder->transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(holder->transform().localScale(), engine::Vector3::one());
    // One component was added here; the other was already on the object.
    EXPECT_EQ(holder->componentCount(), 2u);
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_EQ(engine::World::objectCount(), objects);
    EXPECT_TRUE(log().lines().empty());
}

/*
 * Checks a pool that clones an existing scene object and hands out one component of each copy. The
 * original is pooled too; popping activates an object, and pushing deactivates it and restores its
 * local position.
 */
#include "framework/pool/InstantiatePool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using engine::World;

class InstantiatePoolTest : public testing_support::EngineTest {};

TEST_F(InstantiatePoolTest, InstantiatePoolQueuesTheOriginalFirstAndGrowsByTwo) {
    testing_support::ScopedTemplate item{"UI/Item", [] { return World::createObject("Item"); }};
    Ref<SceneObject> parent = makeObject("list");
    Ref<SceneObject> original = engine::instantiate("UI/Item", &parent->transform());
    // Set before initialize, because this is the position that the copies share and that a push
    // restores.
    original->transform().setLocalPosition({1, 2, 0});
    Zelkor::InstantiatePool<engine::Transform> pool;
    pool.initialize(Ref<engine::Transform>(&original->transform()), 3);
    // Three copies plus the original make 4.
    EXPECT_EQ(pool.count(), 4u);
    EXPECT_FALSE(original->activeSelf());
    std::vector<Ref<engine::Transform>> out;
    for (int i = 0; i < 4; ++i) out.push_back(pool.pop());
    EXPECT_EQ(out[0].get(), &original->transform());
    for (const auto& t : out) {
        EXPECT_TRUE(t->sceneObject().activeSelf());
        EXPECT_EQ(t->sceneObject().parent(), parent.get());
        EXPECT_EQ(t->localPosition(), Vector3(1, 2, 0));
    }
    // The four pooled objects are out by now, so this pop has to instantiate more and warns about
    // it.
    ASSERT_TRUE(pool.pop());
    EXPECT_TRUE(log().contains(LogType::Warning, "reinstantiate Item, total count 5"));
    out[1]->setLocalPosition({9, 9, 9});
    pool.push(out[1]);
    EXPECT_FALSE(out[1]->sceneObject().activeSelf());
    EXPECT_EQ(out[1]->localPosition(), Vector3(1, 2, 0));
}

TEST_F(InstantiatePoolTest, InstantiatePoolWithoutSourceLogsAndGivesNothing) {
    Zelkor::InstantiatePool<engine::Transform> pool;
    // Both bad arguments are logged and initialize returns, leaving a pool whose pop logs an error
    // and gives an empty reference.
    pool.initialize(nullptr, 0);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: t is null"));
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: Invalid count 0"));
    EXPECT_FALSE(pool.pop());
    EXPECT_TRUE(log().contains(LogType::Error, "failed pop null"));
}

}  // namespace

/*
 * Checks that the pool manager builds a pool for each listed name and that objects go out and come
 * back correctly. Objects leave through pop and return through their own Dispose or the manager's,
 * and popCount tells how many are out.
 */
#include "game/services/pool/GamePoolManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/pool/GameBasePool.h"
#include "game/services/pool/ePool.h"
#include "tests/game/ShellTest.h"

namespace tidewake {
namespace {

class GamePoolManagerTest : public shell_test::ShellTest {
protected:
    // The manager comes from its authored template, so its pool list is the real data and not one
    // made up here. initialize has to run before the first pop.
    GamePoolManager& makeManager() {
        engine::Ref<engine::SceneObject> object = engine::instantiate(std::string_view("Manager/GamePoolManager"));
        engine::Ref<GamePoolManager> manager = object->getComponent<GamePoolManager>();
        manager->initialize();
        return *manager;
    }
};

TEST_F(GamePoolManagerTest, EveryPoolNameHasAPoolBuiltFromTheAuthoredList) {
    GamePoolManager& manager = makeManager();
    EXPECT_EQ(GamePoolManager::instance().get(), &manager);
    for (std::string_view name :
         {ePool::UITriggerTextEffect, ePool::UITriggerDontMoveTextEffect, ePool::WaterSplashEffect, ePool::ChestGetEffect,
          ePool::ExclamationEffect, ePool::QuestionEffect, ePool::UIChestGainItem, ePool::DisappearEffect,
          ePool::FeedEffect, ePool::TapEffect}) {
        SCOPED_TRACE(std::string(name));
        engine::Ref<Zelkor::ObjectPool> pool = manager.getPool(std::string(name));
        ASSERT_TRUE(pool);
        const GamePoolManager::Pool* entry = nullptr;
        // An entry holds a resource path while the pool goes by the last part of it, so the two
        // are matched through fileName.
        for (const auto& e : manager.m_gamePools)
            if (engine::Resources::fileName(e.resPath) == name) entry = &e;
        ASSERT_NE(entry, nullptr);
        // Read before the pop below, while the pool still holds just what it was built with.
        EXPECT_EQ(pool->idleObjects().size(), static_cast<std::size_t>(entry->initCount));
        engine::Ref<GameBasePool> item = manager.pop<GameBasePool>(name);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->sceneObject().name(), name);
        item->Dispose();  // back through pushPool
        EXPECT_EQ(pool->popCount(), 0u);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(GamePoolManagerTest, AnObjectTakenBackWhileItsTweenRunsStaysWithItsNextUser) {
    GamePoolManager& manager = makeManager();
    engine::Ref<GameBasePool> first = manager.pop<GameBasePool>(ePool::WaterSplashEffect);
    ASSERT_TRUE(first);
    // The effect goes back by itself when its tween ends...
    engine::TransformTweens::localMoveY(first->transform(), 2.0f, 0.5f).onComplete([first] {
        if (first) first->Dispose();
    });
    // About 0.08 s of the 0.5 s tween, so it is still running when the pool takes the object back.
    frames(5);
    // ...but the play scene ends first and the pool takes every object back.
    manager.Dispose();
    engine::Ref<GameBasePool> second = manager.pop<GameBasePool>(ePool::WaterSplashEffect);
    ASSERT_EQ(second.get(), first.get());  // the last one back is the next one out
    // Past the old tween's end, before the splash's own 0.8 s countdown sends it back.
    frames(35);
    // first and second are the same object, so an old completion still firing would dispose it
    // under its new user and bring popCount to 0.
    EXPECT_TRUE(second->sceneObject().activeSelf());
    EXPECT_EQ(manager.getPool(std::string(ePool::WaterSplashEffect))->popCount(), 1u);
}

}  // namespace
}  // namespace tidewake

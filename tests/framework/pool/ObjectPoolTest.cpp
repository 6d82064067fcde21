/*
 * Exercises pools of scene objects built from a template path, and the manager that finds them by
 * name. createPool fills a pool with inactive, numbered objects; pop activates one and hands it
 * out; disposing the object sends it back through the manager. The tests follow the ids in the
 * idle list to see which object moves where, and read the log for refusals.
 */
#include "framework/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "framework/core/DuplicateKey.h"
#include "framework/pool/ObjectPoolManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using engine::World;

// The using declarations let the tests call createPool and Dispose directly.
class Pools : public Zelkor::ObjectPoolManager<Pools> {
public:
    using ObjectPoolManager::createPool;
    using ObjectPoolManager::Dispose;
};

// Hands itself back to the pool named after it, as the game's pooled objects do.
class Splash : public Zelkor::BasePool {
protected:
    // Reached through Dispose on the object. The manager gets no pool argument, so the pool name
    // stored in the object decides where it goes.
    void pushPool() override { Pools::instance()->push(Ref<Zelkor::BasePool>(this)); }
};

// A second component on a pooled object, as a particle system or an image would be.
class Ripple : public engine::Behaviour {};

constexpr const char* SplashPath = "Effect/Water/WaterSplashEffect";

class ObjectPoolTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The flag is static and would carry over into later tests, so it is cleared here, which
        // also covers a test that stopped early.
        Zelkor::ObjectPool::isDebug = false;
        EngineTest::TearDown();
    }
    // Keeps the order of the idle list, which matters because pops take from its end.
    static std::vector<int> ids(const std::vector<Ref<Zelkor::BasePool>>& objects) {
        std::vector<int> out;
        for (const auto& o : objects) out.push_back(o->poolUuid());
        return out;
    }
    // Being a fixture member, the template stays registered for the whole test, including growth
    // long after createPool.
    testing_support::ScopedTemplate splash{SplashPath, [] {
                                               Ref<SceneObject> o = World::createObject("Splash");
                                               o->addComponent<Splash>();
                                               return o;
                                           }};
};

TEST_F(ObjectPoolTest, CreatePoolRegistersUnderTheFileNameWithIdleObjectsNumberedFromOne) {
    // The second argument is the number of objects to make and the third the maximum; -1 sets no
    // limit. The last one asks for asynchronous loading.
    Ref<Zelkor::ObjectPool> pool = Pools::instance()->createPool(SplashPath, 3, -1, false, false);
    ASSERT_TRUE(Pools::instance()->existPool("WaterSplashEffect"));
    // The pool's own object keeps the full path, while the lookup key and the pooled objects use
    // just the last part.
    EXPECT_EQ(pool->sceneObject().name(), SplashPath);
    EXPECT_EQ(pool->sceneObject().parent(), &Pools::instance()->sceneObject());
    EXPECT_EQ(ids(pool->idleObjects()), (std::vector<int>{1, 2, 3}));
    for (const auto& o : pool->idleObjects()) {
        EXPECT_EQ(o->sceneObject().name(), "WaterSplashEffect");
        EXPECT_EQ(o->poolName(), "WaterSplashEffect");
        EXPECT_FALSE(o->sceneObject().activeSelf());
        EXPECT_EQ(o->sceneObject().parent(), &pool->sceneObject());
    }
    // The key is already taken, so a second pool from the same path throws instead of replacing
    // the first.
    EXPECT_THROW(Pools::instance()->createPool(SplashPath, 1, -1, false, false), Zelkor::DuplicateKey);
}

TEST_F(ObjectPoolTest, PopsTakeTheLatestIdleAndGrowByTwoUpToTheMaximum) {
    Pools::instance()->createPool(SplashPath, 3, 5, false, false);
    std::vector<int> popped;
    // Three pops empty the idle list from the back: 3, 2, 1. The fourth adds 4 and 5 and takes 5,
    // and the fifth takes 4, which brings the pool to its maximum of 5.
    for (int i = 0; i < 5; ++i) {
        Ref<Splash> s = Pools::instance()->pop<Splash>("WaterSplashEffect");
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->sceneObject().activeSelf());
        popped.push_back(s->poolUuid());
    }
    // The fourth pop makes ids 4 and 5 and hands out 5.
    EXPECT_EQ(popped, (std::vector<int>{3, 2, 1, 5, 4}));
    EXPECT_TRUE(Pools::instance()->isMaxCount("WaterSplashEffect"));
    // At the maximum with nothing idle, pop returns an empty reference and warns, so callers must
    // test the result.
    EXPECT_FALSE(Pools::instance()->pop<Splash>("WaterSplashEffect"));
    EXPECT_TRUE(
        log().contains(LogType::Warning, "pool is maxcount, pool name WaterSplashEffect, max count 5"));
}

TEST_F(ObjectPoolTest, PopGivesTheComponentOfTheAskedTypeOnThePooledObject) {
    testing_support::ScopedTemplate ripple{"Effect/Ripple", [] {
                                               Ref<SceneObject> o = World::createObject("Ripple");
                                               o->addComponent<Splash>();
                                               o->addComponent<Ripple>();
                                               return o;
                                           }};
    Ref<Zelkor::ObjectPool> pool = Pools::instance()->createPool("Effect/Ripple", 1, -1, false, false);
    // The requested type need not be the pooled component itself: it is looked up on the object
    // that is handed out.
    Ref<Ripple> r = pool->pop<Ripple>();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->sceneObject().activeSelf());
    EXPECT_EQ(pool->popCount(), 1u);
}

TEST_F(ObjectPoolTest, UnknownPoolNamesGiveNothingQuietly) {
    // Cleared so that the final check covers just the calls below.
    log().clear();
    EXPECT_FALSE(Pools::instance()->pop<Splash>("Nope"));
    Pools::instance()->push(nullptr);
    EXPECT_FALSE(Pools::instance()->isAsyncLoading("Nope"));
    // True for an unknown name as well, so this answer alone does not tell a full pool from a
    // missing one.
    EXPECT_TRUE(Pools::instance()->isMaxCount("Nope"));
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(ObjectPoolTest, MissingTemplateLeavesAnEmptyPool) {
    // createPool still returns a usable reference when the template cannot be loaded; the failure
    // shows in the log and in pops that give nothing.
    Ref<Zelkor::ObjectPool> pool = Pools::instance()->createPool("Effect/Missing", 2, -1, false, false);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: Failed load resource Effect/Missing"));
    EXPECT_TRUE(log().contains(LogType::Warning, "failed instantiatePool, m_object is null"));
    EXPECT_FALSE(pool->pop<Splash>());
}

TEST_F(ObjectPoolTest, AsyncTemplateRefusesPopsUntilLoaded) {
    Ref<Zelkor::ObjectPool> pool = Pools::instance()->createPool(SplashPath, 2, -1, false, true);
    EXPECT_TRUE(Pools::instance()->isAsyncLoading("WaterSplashEffect"));
    // A pop during loading is refused rather than queued, so the caller has to ask again later.
    EXPECT_FALSE(pool->pop<Splash>());
    EXPECT_TRUE(log().contains(LogType::Warning, "failed pop, isAsyncLoading"));
    // Stepping stops as soon as loading ends, and after three frames at the latest, so a load that
    // hangs fails the next check.
    for (int i = 0; i < 3 && pool->isAsyncLoading(); ++i) frames(1);
    EXPECT_FALSE(pool->isAsyncLoading());
    EXPECT_EQ(ids(pool->idleObjects()), (std::vector<int>{1, 2}));
    Ref<Splash> s = pool->pop<Splash>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->poolUuid(), 2);
}

TEST_F(ObjectPoolTest, DisposeTakesEveryHandedOutObjectBack) {
    Ref<Zelkor::ObjectPool> pool = Pools::instance()->createPool(SplashPath, 2, -1, false, false);
    Ref<SceneObject> elsewhere = makeObject("elsewhere");
    for (int i = 0; i < 2; ++i) {
        Ref<Splash> s = pool->pop<Splash>();
        // Parent, position and scale are all changed, so that the checks after Dispose can tell a
        // real reset from untouched values.
        s->transform().setParent(&elsewhere->transform());
        s->transform().setLocalPosition({3, 4, 5});
        s->transform().setLocalScale({2, 2, 2});
    }
    log().clear();
    // Disposing the manager recalls objects that are still in use: they become inactive, return
    // under the pool and get their default placement back.
    Pools::instance()->Dispose();
    EXPECT_EQ(pool->popCount(), 0u);
    ASSERT_EQ(pool->idleObjects().size(), 2u);
    for (const auto& o : pool->idleObjects()) {
        EXPECT_FALSE(o->sceneObject().activeSelf());
        EXPECT_EQ(o->sceneObject().parent(), &pool->sceneObject());
        EXPECT_EQ(o->transform().localPosition(), Vector3::zero());
        EXPECT_EQ(o->transform().localScale(), Vector3::one());
    }
    EXPECT_TRUE(log().lines().empty());
    // The pool stays usable.
    EXPECT_TRUE(pool->pop<Splash>());
}

TEST_F(ObjectPoolTest, ASecondPushOfAnIdleObjectIsRefused) {
    Ref<Zelkor::ObjectPool> pool = Pools::instance()->createPool(SplashPath, 2, -1, false, false);
    Ref<Splash> s = pool->pop<Splash>();
    s->Dispose();  // back through the manager
    EXPECT_EQ(pool->idleObjects().size(), 2u);
    // The object is already idle, so this push is refused with an error and the list keeps its two
    // entries.
    s->Dispose();
    EXPECT_TRUE(log().contains(LogType::Error, "Failed push, exist instance pool uuid 2"));
    EXPECT_EQ(pool->idleObjects().size(), 2u);
    // Each object is handed out once; the pool then grows instead of raising a duplicate.
    EXPECT_EQ(pool->pop<Splash>()->poolUuid(), 2);
    EXPECT_EQ(pool->pop<Splash>()->poolUuid(), 1);
    // With 2 and 1 handed out, the pool grows by 3 and 4 and gives the latest. Had the second push
    // been accepted, id 2 would have come out twice.
    EXPECT_EQ(pool->pop<Splash>()->poolUuid(), 4);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(ObjectPoolTest, DebugModeReportsAReturnUnderAnIdleObjectsId) {
    Zelkor::ObjectPool::isDebug = true;
    Ref<Zelkor::ObjectPool> pool = Pools::instance()->createPool(SplashPath, 1, -1, false, false);
    Ref<SceneObject> stray = World::createObject("stray");
    Ref<Splash> impostor = stray->addComponent<Splash>();
    // Gives a foreign object the id of the one that is already idle in the pool.
    impostor->initializePool(1, "WaterSplashEffect");
    pool->push(impostor);
    EXPECT_TRUE(log().contains(LogType::Error, "Failed push, exist instance pool uuid 1"));
    // Unlike a repeated push of the same object, this one is reported and still added.
    EXPECT_EQ(pool->idleObjects().size(), 2u);
}

}  // namespace

// A steady frame allocates nothing: the engine's own passes, hooks and routine waits run on what
// earlier frames set up. Counted with a replaced global operator new (this binary only).
#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Wait.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/EngineTest.h"

namespace {

class Mover : public engine::Behaviour {
public:
    float x = 0.0f;
    void onUpdate() override { x += engine::Time::deltaTime(); }
    void onLateUpdate() override { transform().setLocalPosition({x, 0.0f, 0.0f}); }
};

class Idle : public engine::Behaviour {};

engine::Routine coTick(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::nextFrame();
    }
}

class PlayerAllocationTest : public testing_support::EngineTest {
protected:
    // Heap allocations made by n frames.
    long allocationsOver(int n) {
        testing_support::g_allocations = 0;
        testing_support::countAllocations(true);
        frames(n);
        testing_support::countAllocations(false);
        return testing_support::allocations();
    }
};

// Walks left and right along x, by transform, so that its colliders keep being tested.
class Patrol : public engine::Behaviour {
public:
    float phase = 0.0f;
    void onUpdate() override {
        phase += engine::Time::deltaTime();
        const float x = phase - 2.0f * static_cast<float>(static_cast<int>(phase / 2.0f));
        transform().setLocalPosition({x - 1.0f, transform().localPosition().y, 0.0f});
    }
};

}  // namespace

TEST_F(PlayerAllocationTest, ASteadyFrameAllocatesNothing) {
    int ticks = 0;
    for (int i = 0; i < 50; ++i) {
        auto o = makeObject("fish");
        o->addComponent<Mover>()->startRoutine(coTick(&ticks));
        o->addComponent<Idle>();
    }
    frames(3);  // started, lists settled
    testing_support::g_allocations = 0;
    testing_support::countAllocations(true);
    frames(10);
    testing_support::countAllocations(false);
    EXPECT_EQ(testing_support::allocations(), 0);
    EXPECT_GT(ticks, 50 * 10);
}

TEST_F(PlayerAllocationTest, ABehaviourIsListedOnlyInThePassesItOverrides) {
    EXPECT_EQ(engine::Behaviour::passesOf<Idle>(), 0);
    EXPECT_EQ(engine::Behaviour::passesOf<Mover>(),
              (1u << static_cast<unsigned>(engine::BehaviourPass::Update)) |
                  (1u << static_cast<unsigned>(engine::BehaviourPass::LateUpdate)));
}

TEST_F(PlayerAllocationTest, ASteadyGameLikeFrameAllocatesNothing) {
    // A camera looking at sprites that patrol inside a trigger zone, bodies resting on a static
    // ground (their collisions held), a culling group over the sprites, and a canvas with a
    // raycaster under the pointer: images, a button and the event system hit-testing them.
    auto cameraObject = makeObject("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setPosition({0.0f, 0.0f, -10.0f});
    auto camera = cameraObject->addComponent<engine::Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(5.0f);

    auto ground = makeObject("ground");
    ground->transform().setPosition({0.0f, -3.5f, 0.0f});
    ground->addComponent<engine::BoxCollider>()->setSize({20.0f, 1.0f, 4.0f});
    auto zone = makeObject("zone");
    auto zoneBox = zone->addComponent<engine::BoxCollider>();
    zoneBox->setSize({10.0f, 10.0f, 4.0f});
    zoneBox->setIsTrigger(true);

    std::vector<engine::BoundingSphere> spheres;
    for (int i = 0; i < 12; ++i) {
        auto fish = makeObject("fish");
        fish->transform().setPosition({0.0f, static_cast<float>(i) * 0.5f - 2.0f, 0.0f});
        fish->addComponent<engine::SpriteRenderer>();
        fish->addComponent<engine::BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
        auto body = fish->addComponent<engine::Rigidbody>();
        body->setIsKinematic(true);
        fish->addComponent<Patrol>()->phase = static_cast<float>(i) * 0.17f;
        spheres.emplace_back(fish->transform().position(), 0.5f);
    }
    for (int i = 0; i < 4; ++i) {
        auto crate = makeObject("crate");
        crate->transform().setPosition({static_cast<float>(i) * 2.0f + 3.0f, -2.9f, 0.0f});
        crate->addComponent<engine::BoxCollider>()->setSize({0.4f, 0.4f, 0.4f});
        crate->addComponent<engine::Rigidbody>()->setDepenetration(true);
    }
    engine::CullingGroup culling;
    culling.setTargetCamera(camera);
    culling.setBoundingSpheres(spheres);
    culling.setBoundingSphereCount(static_cast<int32_t>(spheres.size()));

    auto canvas = ui_test::makeCanvas();
    for (int i = 0; i < 6; ++i)
        ui_test::makeImage("panel", canvas, {540.0f, 300.0f + 200.0f * static_cast<float>(i)}, {900, 180});
    ui_test::makeButton("fish button", canvas, {540, 960});
    testing_support::UiInput::ensureEventSystem();
    input().movePointer({540, 960});

    frames(120);  // started, first contacts made, lists and buffers at their size
    EXPECT_EQ(allocationsOver(60), 0);
}

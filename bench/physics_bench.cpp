// One physics step over 50 falling bodies (half spheres, half boxes) resting on a floor with
// depenetration, with 10 trigger boxes along the way and a boat collider moved by transform.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/RoutineScheduler.h"

namespace {

// Builds a small world and times Physics::simulate called directly, without a Player stepping
// frames around it. The world persists through the timed loop, so each step continues from the
// state the last one left. Global engine state is cleared before the scene is built and again
// afterwards, because the library may call a benchmark function several times and objects of one
// call must not add to the next.
void resetWorld() {
    engine::RoutineScheduler::reset();
    engine::World::reset();
    engine::Time::reset();
    engine::Physics::reset();
}

class Counter : public engine::Behaviour {
public:
    int contacts = 0;
    void onTriggerEnter(engine::Collider&) override { ++contacts; }
    void onTriggerExit(engine::Collider&) override { ++contacts; }
};

void BM_PhysicsStep(benchmark::State& state) {
    resetWorld();
    const int bodies = static_cast<int>(state.range(0));
    auto floor = engine::World::createObject("floor");
    floor->transform().setPosition({25.0f, -1.0f, 0.0f});
    floor->addComponent<engine::BoxCollider>()->setSize({60.0f, 2.0f, 2.0f});
    for (int i = 0; i < 10; ++i) {
        auto t = engine::World::createObject("trigger");
        t->transform().setPosition({5.0f * static_cast<float>(i), 2.0f, 0.0f});
        auto c = t->addComponent<engine::BoxCollider>();
        c->setSize({3.0f, 4.0f, 2.0f});
        c->setIsTrigger(true);
        t->addComponent<Counter>();
    }
    for (int i = 0; i < bodies; ++i) {
        auto o = engine::World::createObject("fish");
        // Bodies stand one unit apart at heights cycling from 1 to 5: body 7 starts at (7, 3).
        o->transform().setPosition({static_cast<float>(i), 1.0f + static_cast<float>(i % 5), 0.0f});
        auto b = o->addComponent<engine::Rigidbody>();
        b->setDepenetration(true);
        b->setDrag(0.5f);
        if (i % 2 == 0)
            o->addComponent<engine::SphereCollider>()->setRadius(0.3f);
        else
            o->addComponent<engine::BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
    }
    auto boat = engine::World::createObject("boat");
    boat->addComponent<engine::BoxCollider>()->setSize({2.0f, 1.0f, 1.0f});
    float x = 0.0f;
    for (auto _ : state) {
        // At 0.1 per 0.02 s step the boat moves 5 units per second; past 50 it jumps back to 0, so
        // it keeps crossing the triggers however many steps are run.
        x = x > 50.0f ? 0.0f : x + 0.1f;
        boat->transform().setPosition({x, 1.0f, 0.0f});
        engine::Physics::simulate(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * bodies);
    resetWorld();
}
BENCHMARK(BM_PhysicsStep)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

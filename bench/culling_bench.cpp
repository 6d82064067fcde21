// One render pass over a culling group of 200 spheres (fish of a sea map) swimming across the
// main camera's view, about half of them visible; the centres are rewritten each frame as the
// map does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/RenderPass.h"
#include "engine/core/RoutineScheduler.h"

namespace {

void resetWorld() {
    engine::RoutineScheduler::reset();
    engine::World::reset();
    engine::Time::reset();
    engine::RenderPass::reset();
}

void BM_CullingSpheres(benchmark::State& state) {
    resetWorld();
    engine::Player player;
    const int count = static_cast<int>(state.range(0));
    auto camObject = engine::World::createObject("Main Camera");
    camObject->setTag("MainCamera");
    camObject->transform().setPosition({0.0f, 0.0f, -10.0f});
    auto camera = camObject->addComponent<engine::Camera>();
    camera->setOrthographicSize(6.5f);

    std::vector<engine::BoundingSphere> spheres(static_cast<std::size_t>(count));
    engine::CullingGroup group;
    group.setTargetCamera(camera);
    group.setBoundingSpheres(spheres);
    int64_t changes = 0;
    group.setOnStateChanged([&](const engine::CullingGroupEvent&) { ++changes; });

    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        for (int i = 0; i < count; ++i) {
            // Spread over twice the view's width, drifting so that some cross its edges.
            const float x = std::fmod(static_cast<float>(i) * 0.37f + t * 2.0f, 16.0f) - 8.0f;
            spheres[static_cast<std::size_t>(i)] = {{x, -static_cast<float>(i % 20), 0.0f}, 2.0f};
        }
        engine::RenderPass::run();
    }
    benchmark::DoNotOptimize(changes);
    state.SetItemsProcessed(state.iterations() * count);
    group.dispose();
    resetWorld();
}
BENCHMARK(BM_CullingSpheres)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

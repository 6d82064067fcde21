// 1,000 tweens advancing one frame: the boat-like case (an endless yoyo of each transform's
// local y, as the rig bobs) through the tween engine alone and through a whole player frame.
#include <benchmark/benchmark.h>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

void resetWorld() {
    engine::Tweens::reset();
    engine::World::reset();
    engine::Time::reset();
}

// Count objects, each bobbing forever on its own tween.
void makeBobbers(int count) {
    auto root = engine::World::createObject("root");
    for (int i = 0; i < count; ++i) {
        auto o = engine::World::createObject("boat", &root->transform());
        engine::TransformTweens::localMoveY(o->transform(), 0.1f, 2.0f + 0.001f * static_cast<float>(i))
            .setEase(engine::Ease::InOutQuad)
            .setLoops(-1, engine::LoopType::Yoyo);
    }
}

void BM_TweensAdvance(benchmark::State& state) {
    resetWorld();
    engine::Player player;
    makeBobbers(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Tweens::advance(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    resetWorld();
}
BENCHMARK(BM_TweensAdvance)->Arg(1000);

void BM_FrameWithTweens(benchmark::State& state) {
    resetWorld();
    engine::Player player;
    makeBobbers(static_cast<int>(state.range(0)));
    for (auto _ : state) player.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    resetWorld();
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000);

}  // namespace

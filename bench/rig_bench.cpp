// The Play scene's frame in Idle, and the play rig alone at a 60 Hz frame: the fishing manager's update (the state, sailing, the hook and
// one rope step), the line's second rope step in the late phase and the camera's follow, while
// idle and through whole casts; and the fishing line's verlet step beside Box2D's rope at the
// same particle and iteration counts (20 particles, 60 passes).
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "bench/support/FishingLineRope.h"
#include "content/ContentParts.h"
#include "content/ContentRegistry.h"
#include "content/fishing/RigTemplates.h"
#include "engine/core/Player.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneServices.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/scenes/play/PlayScene.h"
#include "framework/console/Console.h"
#include "framework/verlet/Verlet.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "game/fishing/camera/CameraController.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/scenes/fishing/FishingStateMachineControlPower.h"
#include "game/scenes/fishing/FishingStateMachineIdle.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/sound/SoundManager.h"
#include "tests/support/EngineReset.h"

namespace {

using eCase = tidewake::FishingStateMachine::eCase;

constexpr int kParticles = 20;
constexpr float kFrame = bench_support::kRopeFrame;

// The play scene's fishing objects on a new player's gear, stepped as the play scene does.
struct PlayRig {
    std::unique_ptr<engine::Player> player;
    engine::Ref<tidewake::CameraController> camera;
    engine::Ref<tidewake::FishingManager> fishing;

    PlayRig() {
        testing_support::resetEngine();
        Zelkor::Console::active = false;  // the states' traces would drown the report
        player = std::make_unique<engine::Player>();
        player->setFrameTime(kFrame);
        engine::Resources::setRoot(TIDEWAKE_SOURCE_DIR "/content/Resources");
        tidewake::GameConstants::setCrypto("", "");  // the plain table sources
        tidewake::GameSettings::reset();
        tidewake::GameTableManager::instance().initialize(nullptr);
        if (!engine::Templates::contains(tidewake::content::kFishingPath)) tidewake::content::registerAll();
        tidewake::content::registerFishingShaders();
        tidewake::content::registerRigShaders();
        engine::instantiate(std::string_view("Manager/ResourceManager"));
        engine::instantiate(std::string_view("Manager/SoundManager"))->getComponent<tidewake::SoundManager>()->initialize();
        engine::instantiate(std::string_view("Manager/GamePoolManager"))->getComponent<tidewake::GamePoolManager>()->initialize();
        tidewake::GameMsgManager::instance()->initialize();
        tidewake::User::instance().initialize();
        tidewake::User::instance().userStatus().calculate();
        camera = engine::instantiate(tidewake::content::kPlayCameraPath)->getComponent<tidewake::CameraController>();
        camera->initialize();
        fishing = engine::instantiate(tidewake::content::kFishingPath)->getComponent<tidewake::FishingManager>();
        fishing->initialize();
        fishing->setStateCase(eCase::Idle);
    }
    ~PlayRig() { testing_support::resetEngine(); }

    void frame() {
        player->step(kFrame);
        fishing->update();
        camera->lateUpdate();
    }
    template <class State>
    State* current() {
        return dynamic_cast<State*>(fishing->stateMachine().curCase());
    }
};

// The whole Play scene as the game starts it (front scene, start, logo, play, title intro),
// framed in Idle: the play state machine, the fishing manager with the rig and the line, the
// map's fish, the camera, the day and the HUD.
void BM_PlaySceneFrame(benchmark::State& state) {
    testing_support::resetEngine();
    Zelkor::Console::active = false;
    auto player = std::make_unique<engine::Player>();
    player->setFrameTime(kFrame);
    engine::SceneServices::attach(*player);
    engine::Resources::setRoot(TIDEWAKE_BINARY_DIR "/app/Resources");
    tidewake::GameConstants::reset();
    tidewake::GameSettings::reset();
    if (!engine::Templates::contains(tidewake::content::kFishingPath)) tidewake::content::registerAll();
    tidewake::content::registerFishingShaders();
    tidewake::content::registerRigShaders();
    engine::Preferences::setInt("Prol", 1);
    tidewake::GameTableManager::instance().initialize(nullptr);
    tidewake::User::instance().initialize();
    tidewake::User::instance().userInfo().setIsShowCartoon(true);
    engine::SceneManager::loadScene(0);
    auto inIdle = [] {
        engine::Ref<tidewake::PlayScene> play;
        engine::Ref<tidewake::GameSceneManager> scenes = tidewake::GameSceneManager::instance();
        return scenes && scenes->tryGetCurrentScene("Play", play) &&
               play->getCurStateCase() == tidewake::PlayStateMachine::eCase::Idle && !scenes->isLoading();
    };
    for (int i = 0; i < 60 * 30 && !inIdle(); ++i) player->step(kFrame);
    if (!inIdle()) {
        state.SkipWithError("the Play scene did not reach Idle");
        return;
    }
    for (auto _ : state) player->step(kFrame);
    testing_support::resetEngine();
}
BENCHMARK(BM_PlaySceneFrame);

void BM_PlayRigFrameIdle(benchmark::State& state) {
    PlayRig rig;
    for (auto _ : state) rig.frame();
    benchmark::DoNotOptimize(rig.fishing->player()->position());
}
BENCHMARK(BM_PlayRigFrameIdle);

// Press, release at half power, wind-up, flight and landing, then back to Idle; repeated.
void BM_PlayRigFrameCasting(benchmark::State& state) {
    PlayRig rig;
    int64_t casts = 0;
    for (auto _ : state) {
        if (auto* idle = rig.current<tidewake::FishingStateMachineIdle>()) {
            idle->pressFishingButton();
        } else if (auto* power = rig.current<tidewake::FishingStateMachineControlPower>()) {
            power->release(0.5f);
        } else if (rig.fishing->getCurStateCase() == static_cast<int32_t>(eCase::Reeling)) {
            rig.fishing->setStateCase(eCase::Idle);
            rig.fishing->player()->fishHook()->setStateCase(tidewake::FishHook::eState::Idle);
            ++casts;
        }
        rig.frame();
    }
    state.counters["casts"] = static_cast<double>(casts);
}
BENCHMARK(BM_PlayRigFrameCasting);

// The fishing line's rope as the game builds it, from rod tip to a hook 1.5 units below.
void BM_FishLineVerletStep(benchmark::State& state) {
    Zelkor::Verlet verlet;
    bench_support::buildFishingLine(verlet, kParticles);
    for (auto _ : state) {
        verlet.ForceUpdate(kFrame);
        benchmark::DoNotOptimize(verlet.particles[kParticles / 2]->pos);
    }
}
BENCHMARK(BM_FishLineVerletStep);

#ifdef TIDEWAKE_HAS_BOX2D
// Box2D's position-based rope over the same span and particle count, both ends fixed.
void BM_Box2DRopeStep(benchmark::State& state) {
    bench_support::Box2DLineRope rope(kParticles);
    for (auto _ : state) {
        rope.step();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Box2DRopeStep);
#endif

}  // namespace

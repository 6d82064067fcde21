#include "tests/support/EngineReset.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/device/AdNetwork.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Application.h"
#include "engine/device/CloudStore.h"
#include "engine/device/GameService.h"
#include "engine/device/Share.h"
#include "engine/device/Vibration.h"
#include "engine/net/WebClient.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderPass.h"
#include "engine/resources/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "framework/console/Console.h"
#include "framework/math/SystemRandom.h"
#include "framework/singleton/SingletonRegistry.h"

namespace testing_support {

void resetEngine(uint32_t seed) {
    // Routine frames first: they may hold Refs into the world, never the other way round.
    engine::RoutineScheduler::reset();
    engine::Tweens::reset();
    engine::World::reset();
    engine::UiSystem::reset();
    engine::AudioListener::reset();
    // No pending switch or asset work; the build list and loaders stay, like the templates.
    engine::SceneManager::reset();
    engine::Resources::reset();
    // Singletons after the world: their registrations read empty, their plain objects go.
    Zelkor::SingletonRegistry::resetAll();
    engine::Time::reset();
    engine::Input::reset();
    engine::Random::setSeed(seed);
    engine::WallClock::reset();
    engine::WallClock::setFixed(fakeClockStart());
    // Services start offline, unscripted and with an empty in-memory preference store.
    engine::WebClient::reset();
    engine::Application::reset();
    engine::AndroidBridge::reset();
    engine::GameService::reset();
    engine::AdNetwork::reset();
    engine::CloudStore::reset();
    engine::Vibration::reset();
    engine::Share::reset();
    engine::Preferences::useMemory();
    engine::Physics::reset();
    engine::RenderPass::reset();
    Zelkor::Console::resetSettings();
    Zelkor::SystemRandom::reset();
}

}  // namespace testing_support

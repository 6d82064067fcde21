#include "app/AutoplayAquarium.h"

#include <random>

#include "app/Autoplay.h"
#include "app/AutoplaySailing.h"
#include "app/ScreenReader.h"
#include "engine/scene/SceneManager.h"
#include "game/services/names/eScene.h"

namespace tidewake {

namespace {

// The first visit comes 4 minutes after the autoplay first plays, then every 8 to 14 minutes
// (seconds of the wall clock); a visit lasts 15 to 40 s.
constexpr int64_t kFirstVisitSeconds = 60 * 4;
constexpr int64_t kMinBetweenSeconds = 60 * 8;
constexpr int64_t kMaxBetweenSeconds = 60 * 14;
constexpr int64_t kMinStayFrames = 60 * 15;
constexpr int64_t kMaxStayFrames = 60 * 40;
// A back key that did not take the player out is pressed again after this long.
constexpr int64_t kLeaveRetryFrames = 60 * 5;

}  // namespace

bool AutoplayAquarium::stay(Autoplay& autoplay) {
    if (engine::SceneManager::activeScene().name != eScene::Aquarium) {
        // Reset in any other scene, so that the next arrival draws a fresh stay.
        m_leaveAt = -1;
        return false;
    }
    if (m_leaveAt < 0) {
        m_leaveAt = autoplay.frame() + std::uniform_int_distribution<int64_t>(kMinStayFrames, kMaxStayFrames)(autoplay.random());
        autoplay.note("look at the aquarium");
        // True ends the caller's look at the screen, which keeps the fishing and deck errands from
        // running in this scene.
        return true;
    }
    if (autoplay.frame() < m_leaveAt) return true;
    autoplay.pressBack("back to sea");
    m_leaveAt = autoplay.frame() + kLeaveRetryFrames;
    return true;
}

bool AutoplayAquarium::visit(Autoplay& autoplay) {
    engine::Ref<engine::SceneObject> button = ScreenReader::findHittable("AquariumButton");
    if (!button) return false;
    engine::Ref<engine::SceneObject> marker = button->find("Marker");
    const bool marked = marker && marker->activeInHierarchy();
    AutoplayMemory& memory = autoplay.memory();
    if (memory.lastAquariumVisit == 0) {
        memory.lastAquariumVisit = autoplay.clockTicks();
        memory.aquariumWait = kFirstVisitSeconds;
    }
    if (!marked && !autoplay.due(memory.lastAquariumVisit, memory.aquariumWait)) return false;
    if (!autoplay.tapObject(*button, "AquariumButton")) return false;
    memory.lastAquariumVisit = autoplay.clockTicks();
    memory.aquariumWait =
        std::uniform_int_distribution<int64_t>(kMinBetweenSeconds, kMaxBetweenSeconds)(autoplay.random());
    return true;
}

}  // namespace tidewake

#include "app/AutoplayAquarium.h"

#include <random>

#include "app/Autoplay.h"
#include "app/AutoplaySailing.h"
#include "app/ScreenReader.h"
#include "engine/scene/SceneManager.h"
#include "game/services/names/eScene.h"

namespace tidewake {

namespace {

// Visits come every 8 to 14 minutes; a visit lasts 15 to 40 s.
constexpr int64_t kMinBetweenFrames = 60 * 60 * 8;
constexpr int64_t kMaxBetweenFrames = 60 * 60 * 14;
constexpr int64_t kMinStayFrames = 60 * 15;
constexpr int64_t kMaxStayFrames = 60 * 40;
// A back key that did not take the player out is pressed again after this long.
constexpr int64_t kLeaveRetryFrames = 60 * 5;

}  // namespace

bool AutoplayAquarium::stay(Autoplay& autoplay) {
    if (engine::SceneManager::activeScene().name != eScene::Aquarium) {
        m_leaveAt = -1;
        return false;
    }
    if (m_leaveAt < 0) {
        m_leaveAt = autoplay.frame() + std::uniform_int_distribution<int64_t>(kMinStayFrames, kMaxStayFrames)(autoplay.random());
        autoplay.note("look at the aquarium");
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
    if (!marked && autoplay.frame() < m_nextVisit) return false;
    if (!autoplay.tapObject(*button, "AquariumButton")) return false;
    m_nextVisit = autoplay.frame() + std::uniform_int_distribution<int64_t>(kMinBetweenFrames, kMaxBetweenFrames)(autoplay.random());
    return true;
}

}  // namespace tidewake

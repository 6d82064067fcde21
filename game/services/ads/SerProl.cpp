#include "game/services/ads/SerProl.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"

namespace tidewake {

// Accepted at an earlier start: the panel stays out of the way while the scene goes on.
void SerProl::onStart() {
    m_prol = engine::Preferences::getInt(PrefKey);
    if (m_prol == 1) sceneObject().setActive(false);
}

void SerProl::Btn() {
    engine::Preferences::setInt(PrefKey, 1);
    engine::Preferences::save();
    sceneObject().setActive(false);
}

void SerProl::Loading() { engine::SceneManager::loadScene(1); }

}  // namespace tidewake

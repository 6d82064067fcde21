/*
 * Polls the day position every frame and acts only when night begins or ends.
 */
#include "game/fishing/scenery/NightLightSwitch.h"

#include "framework/console/Console.h"
#include "game/fishing/day/DayController.h"

namespace tidewake {

void NightLightSwitch::onAwake() { Zelkor::Console::assert_(static_cast<bool>(m_objLight)); }

void NightLightSwitch::refresh(float dayEvaluate) {
    const bool night = DayController::isNight(dayEvaluate);
    // m_isNight starts as false, so without m_switched a first refresh by day would be skipped and
    // the light left as authored.
    if (m_switched && night == m_isNight) return;
    m_switched = true;
    switchNight(night);
}

void NightLightSwitch::switchNight(bool night) {
    if (engine::SceneObject* light = m_objLight.get()) light->setActive(night);
    // Recorded only here, so an override must call this version or refresh would switch again on
    // every frame.
    m_isNight = night;
}

void NightLightSwitch::onStart() {
    m_playScene = SceneryDay::findPlayScene();
    onUpdate();
}

void NightLightSwitch::onUpdate() {
    float e = 0.0f;
    if (SceneryDay::read(m_playScene, e)) refresh(e);
}

}  // namespace tidewake

/*
 * Once a frame, reads the day position and switches the star effect to match; without a reading
 * the effect keeps its last state.
 */
#include "game/fishing/scenery/ShootingStarMapObject.h"

#include "framework/console/Console.h"

namespace tidewake {

void ShootingStarMapObject::onAwake() { Zelkor::Console::assert_(static_cast<bool>(m_objEffect)); }

void ShootingStarMapObject::refresh(float dayEvaluate) {
    engine::SceneObject* effect = m_objEffect.get();
    if (!effect) return;
    // Both bounds are strict: 0 hides the effect, 0.2 shows it.
    const bool show = dayEvaluate > 0.0f && dayEvaluate < 0.4f;
    if (effect->activeSelf() != show) effect->setActive(show);
}

void ShootingStarMapObject::onUpdate() {
    float e = 0.0f;
    if (SceneryDay::read(m_playScene, e)) refresh(e);
}

}  // namespace tidewake

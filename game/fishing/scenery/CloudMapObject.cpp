/*
 * Drifts a cloud between two markers. Both marker positions are read anew in each step, so the
 * path follows markers that move, and a missing reference skips the step.
 */
#include "game/fishing/scenery/CloudMapObject.h"

#include "engine/core/Time.h"
#include "framework/console/Console.h"

namespace tidewake {

void CloudMapObject::onAwake() {
    Zelkor::Console::assert_(static_cast<bool>(m_transformCloud));
    Zelkor::Console::assert_(static_cast<bool>(m_transformStart));
    Zelkor::Console::assert_(static_cast<bool>(m_transformEnd));
}

void CloudMapObject::onUpdate() { step(engine::Time::deltaTime()); }

void CloudMapObject::step(float dt) {
    engine::Transform* cloud = m_transformCloud.get();
    const engine::Transform* start = m_transformStart.get();
    const engine::Transform* end = m_transformEnd.get();
    if (!cloud || !start || !end) return;
    const engine::Vector3 startPos = start->position();
    const engine::Vector3 endPos = end->position();
    // Normalizing makes the pace independent of the marker distance: at moveSpeed 10, a 0.02
    // second frame shifts the cloud by 0.2.
    cloud->translate((endPos - startPos).normalized() * moveSpeed * dt, engine::Space::Self);
    // Only x decides the wrap: from 0 to 100, an x of 100.1 returns the cloud to the start.
    const float x = cloud->position().x;
    // Equal start and end x never wrap.
    if ((startPos.x < endPos.x && x > endPos.x) || (endPos.x < startPos.x && x < endPos.x))
        cloud->setPosition(startPos);
}

}  // namespace tidewake

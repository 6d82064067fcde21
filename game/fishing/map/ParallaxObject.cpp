/*
 * Places a background layer from a fixed base point plus a share of the camera's position. The
 * position is computed afresh each time rather than added up, so no error builds up over frames.
 */
#include "game/fishing/map/ParallaxObject.h"

#include "engine/core/World.h"

namespace tidewake {

void ParallaxObject::initialize(engine::Ref<engine::Camera> cam) {
    m_cashedTransform = engine::Ref<engine::Transform>(&transform());
    if (cam) m_cameraTransform = engine::Ref<engine::Transform>(&cam->transform());
    m_isScrolling = true;
    initializePos();
}

void ParallaxObject::initializePos() {
    if (!m_cashedTransform || !m_cameraTransform) return;
    const engine::Vector3 own = m_cashedTransform->position();
    const engine::Vector3 cam = m_cameraTransform->position();
    // With the layer at x 10, the camera at 4 and a speed of 0.5, the base is 8. The next update
    // gives 8 + 4 * 0.5 = 10, the authored place.
    m_defaultPos = engine::Vector2(own.x - cam.x * m_speedX, own.y - cam.y * m_speedY);
    m_cashedTransform->setPosition(engine::Vector3(m_defaultPos.x, m_defaultPos.y, own.z));
}

void ParallaxObject::update() {
    if (!m_isScrolling || !m_cashedTransform || !m_cameraTransform) return;
    const engine::Vector3 cam = m_cameraTransform->position();
    const float z = m_cashedTransform->position().z;
    m_cashedTransform->setPosition(
        engine::Vector3(m_defaultPos.x + cam.x * m_speedX, m_defaultPos.y + cam.y * m_speedY, z));
}

void ParallaxObject::Dispose() { engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject())); }

}  // namespace tidewake

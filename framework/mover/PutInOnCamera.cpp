/*
 * Turns a camera so that its target stays within a chosen share of the view. initialize stores
 * both objects and derives the angle limits, so it must run before update. Each update measures
 * how far the target lies outside the limit on each enabled axis and rotates the camera by part of
 * that excess.
 */
#include "framework/mover/PutInOnCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "framework/console/Console.h"
#include "framework/system/EngineHelper.h"

namespace Zelkor {

void PutInOnCamera::initialize(engine::Ref<engine::Camera> camera, engine::Ref<engine::SceneObject> target,
                               eType type, float horizontalFovBound, float moveAccel) {
    Console::assert_(camera.isValid(), "camera is null");
    Console::assert_(target.isValid(), "target is null");
    m_camera = camera;
    m_target = target;
    m_type = type;
    m_moveAccel = moveAccel;
    if (engine::Camera* c = camera.get()) {
        // Limits are angles from the view centre: a field of view of 60 with a bound of 0.8 gives
        // 30 * 0.8 = 24. They are computed once, so later changes to the camera's field of view
        // have no effect here.
        m_boundVerticalFov = c->fieldOfView() * 0.5f * horizontalFovBound;
        m_boundHorizontalFov = EngineHelper::getHorizontalFov(c) * 0.5f * horizontalFovBound;
    }
}

void PutInOnCamera::update() {
    engine::Transform& cam = m_camera->transform();
    const engine::Vector3 fwd = cam.forward();
    const engine::Vector3 dir = (m_target->transform().position() - cam.position()).normalized();
    engine::Vector3 angles = cam.localEulerAngles();
    // The type is read as bit flags, so a value with both bits set corrects both axes.
    const int32_t bits = static_cast<int32_t>(m_type);
    const float dt = engine::Time::smoothDeltaTime();

    if (bits & static_cast<int32_t>(eType::Width)) {
        // Dropping y leaves only the sideways angle.
        const engine::Vector3 f{fwd.x, 0.0f, fwd.z};
        const engine::Vector3 d{dir.x, 0.0f, dir.z};
        const float a = engine::Vector3::angle(f, d);
        if (a - m_boundHorizontalFov > 0.0f) {
            // Proportional to the excess, so the turn slows near the limit: 10 degrees over, dt
            // 0.02 and accel 2 give 0.4 degrees.
            const float step = (a - m_boundHorizontalFov) * dt * m_moveAccel;
            // The cross product's sign tells the side: facing +z with the target toward +x it is
            // negative, so yaw grows.
            angles.y += engine::Vector3::cross(d, f).y > 0.0f ? -step : step;
        }
    }
    if (bits & static_cast<int32_t>(eType::Height)) {
        const engine::Vector3 f{0.0f, fwd.y, fwd.z};
        const engine::Vector3 d{0.0f, dir.y, dir.z};
        const float a = engine::Vector3::angle(f, d);
        if (a - m_boundVerticalFov > 0.0f) {
            const float step = (a - m_boundVerticalFov) * dt * m_moveAccel;
            angles.x += engine::Vector3::cross(d, f).x > 0.0f ? -step : step;
        }
    }
    cam.setLocalRotation(engine::Quaternion::euler(angles));
}

}  // namespace Zelkor

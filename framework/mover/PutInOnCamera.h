#pragma once
// Turns a camera so that a target stays within a share of its field of view: the further the
// target lies outside the bound, the faster the camera turns; inside it, not at all. Stepped by
// its owner once a frame.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Zelkor {

class PutInOnCamera {
public:
    enum class eType : int32_t { Width = 1, Height = 2, All = 3 };

    // horizontalFovBound: share (0..1) of the field of view the target may use; moveAccel:
    // degrees turned per degree outside the bound per second.
    void initialize(engine::Ref<engine::Camera> camera, engine::Ref<engine::SceneObject> target, eType type,
                    float horizontalFovBound, float moveAccel);
    // One frame's turn on the smoothed frame time. A camera or target that is gone throws
    // engine::NullReference, which the frame's guard logs.
    void update();

    float boundVerticalFov() const { return m_boundVerticalFov; }
    float boundHorizontalFov() const { return m_boundHorizontalFov; }

private:
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::SceneObject> m_target;
    eType m_type = eType::Width;
    float m_boundVerticalFov = 0.0f;
    float m_boundHorizontalFov = 0.0f;
    float m_moveAccel = 0.0f;
};

}  // namespace Zelkor

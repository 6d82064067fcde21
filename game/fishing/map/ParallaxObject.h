#pragma once
// One layer of a background map: follows the camera by its own share of the camera's motion,
// so far scenery moves slower than the water.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Camera.h"

namespace tidewake {

class ParallaxObject : public engine::Behaviour {
public:
    // Caches the transforms, starts scrolling and takes the layer's base point.
    void initialize(engine::Ref<engine::Camera> cam);
    // Base = own (x, y) - camera (x, y) * speeds; the layer is put at the base point (z kept).
    void initializePos();
    // While scrolling: (x, y) = base + camera (x, y) * speeds (z kept).
    void update();
    // Destroys the layer's object.
    void Dispose();

    bool isScrolling() const { return m_isScrolling; }
    void setIsScrolling(bool value) { m_isScrolling = value; }

    // Authored: share of the camera's motion along x and y (1 moves with it, 0 stays put).
    float m_speedX = 1.0f;
    float m_speedY = 1.0f;

private:
    engine::Ref<engine::Transform> m_cashedTransform;
    engine::Ref<engine::Transform> m_cameraTransform;
    engine::Vector2 m_defaultPos;
    bool m_isScrolling = false;
};

}  // namespace tidewake

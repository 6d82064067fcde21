#pragma once
// An oriented box collider; its world bounds enclose the box as rotated and scaled by the
// transform, and overlap tests use those bounds.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Full size in local units; (1, 1, 1) by default.
    Vector3 size() const { return m_size; }
    void setSize(Vector3 s) { m_size = s; }
    Bounds bounds() const override;

private:
    Vector3 m_size = Vector3::one();
};

}  // namespace engine

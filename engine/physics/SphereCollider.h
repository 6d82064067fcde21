#pragma once
// A sphere collider: radius scaled by the largest absolute component of the world scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    // Radius in local units; 0.5 by default.
    float radius() const { return m_radius; }
    void setRadius(float r) { m_radius = r; }
    // World centre and radius.
    Vector3 worldCenter() const;
    float worldRadius() const;
    Bounds bounds() const override;

protected:
    bool worldSphere(Vector3& center, float& radius) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine

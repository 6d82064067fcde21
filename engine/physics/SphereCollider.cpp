/*
 * Derives the sphere's world centre, radius and bounds from the transform at each call, so nothing
 * cached can go stale.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const { return transform().transformPoint(center()); }

float SphereCollider::worldRadius() const {
    const Vector3 s = transform().lossyScale();
    // Absolute values keep mirrored scales positive: radius 0.5 under scale (1, -3, 2) gives 1.5.
    return std::fabs(m_radius) * std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
}

Bounds SphereCollider::bounds() const {
    const float r = worldRadius();
    return Bounds(worldCenter(), Vector3::one() * (2.0f * r));
}

bool SphereCollider::worldSphere(Vector3& c, float& r) const {
    c = worldCenter();
    r = worldRadius();
    return true;
}

}  // namespace engine

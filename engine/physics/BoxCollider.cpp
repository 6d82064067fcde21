#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    // The box is an affine image of the local one: its bounds' half-size is the sum of the
    // absolute world images of the three local half-axes.
    const Transform& t = transform();
    const Vector3 half = m_size * 0.5f;
    const Vector3 ax = t.transformVector({half.x, 0.0f, 0.0f});
    const Vector3 ay = t.transformVector({0.0f, half.y, 0.0f});
    const Vector3 az = t.transformVector({0.0f, 0.0f, half.z});
    Bounds out;
    out.center = t.transformPoint(center());
    out.extents = {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                   std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                   std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return out;
}

}  // namespace engine

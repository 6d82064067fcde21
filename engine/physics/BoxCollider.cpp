#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    const Transform& t = transform();
    const Vector3 half = m_size * 0.5f;
    Bounds out(t.transformPoint(center() - half), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                             (i & 4) ? half.z : -half.z};
        out.encapsulate(t.transformPoint(center() + corner));
    }
    return out;
}

}  // namespace engine

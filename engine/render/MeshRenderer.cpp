/*
 * Derives the world box from position, mesh size and world scale, with absolute values so a
 * mirrored scale of -2 still gives size 2.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const Vector3 s = Vector3::scale(m_meshSize, transform().lossyScale());
    return Bounds(transform().position(), {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace engine

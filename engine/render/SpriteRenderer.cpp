#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    if (!m_sprite) return Renderer::bounds();
    const Vector3 scale = transform().lossyScale();
    const Vector2 size = m_sprite->worldSize();
    const float w = size.x * scale.x, h = size.y * scale.y;
    // The pivot sits at the object's position; a flip mirrors the sprite around it.
    Vector2 offset{(0.5f - m_sprite->pivot().x) * w, (0.5f - m_sprite->pivot().y) * h};
    if (m_flipX) offset.x = -offset.x;
    if (m_flipY) offset.y = -offset.y;
    const Vector3 p = transform().position();
    return Bounds({p.x + offset.x, p.y + offset.y, p.z}, {std::fabs(w), std::fabs(h), 0.0f});
}

}  // namespace engine

#pragma once
// What the UI reads of a sprite: its size in pixels and its pivot. Kept in one place so that the
// UI needs only a declaration of Sprite (engine/resources).

#include "engine/core/math/Vector2.h"

namespace engine {

class Sprite;

class SpriteMetrics {
public:
    // Width and height of the sprite's rectangle in pixels.
    static Vector2 size(const Sprite& sprite);
    // Pivot as fractions of the rectangle; (0.5, 0.5) for a centred sprite.
    static Vector2 pivot(const Sprite& sprite);
};

}  // namespace engine

/*
 * Forwards to Sprite, whose full definition is included here and not in the header.
 */
#include "engine/ui/SpriteMetrics.h"

#include "engine/resources/Sprite.h"

namespace engine {

Vector2 SpriteMetrics::size(const Sprite& sprite) { return sprite.size(); }

Vector2 SpriteMetrics::pivot(const Sprite& sprite) { return sprite.pivot(); }

}  // namespace engine

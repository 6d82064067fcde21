#include "engine/ui/SpriteMetrics.h"

namespace engine {

// The sprite type lives with the resources; until it is defined there these report an empty,
// centred sprite. Replace the bodies with the sprite's own rectangle size and pivot.
Vector2 SpriteMetrics::size(const Sprite& sprite) {
    (void)sprite;
    return {};
}

Vector2 SpriteMetrics::pivot(const Sprite& sprite) {
    (void)sprite;
    return {0.5f, 0.5f};
}

}  // namespace engine

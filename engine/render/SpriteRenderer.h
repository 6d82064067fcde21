#pragma once
// Draws a sprite with a tint colour, optionally mirrored, in its sorting order. Its bounds are
// the sprite's world size around its pivot, scaled by the object (rotation is not applied).

#include <memory>

#include "engine/core/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    // Tint multiplied with the sprite; white by default.
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }

    // Without a sprite, the object's position.
    Bounds bounds() const override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine

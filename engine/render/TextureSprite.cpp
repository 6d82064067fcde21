/*
 * Makes sprites over an in-memory texture. The checks sit in create, which returns nullptr with a
 * logged error for bad input; the constructor does none of them and only tolerates a null texture
 * by using empty names.
 */
#include "engine/render/TextureSprite.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

// The base class is initialised first, so the names are read before texture is moved into the
// member.
TextureSprite::TextureSprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                             float pixelsPerUnit)
    : Sprite(texture ? texture->name() : std::string(), rect, pivot, pixelsPerUnit,
             texture ? texture->name() : std::string()),
      m_texture(std::move(texture)) {}

std::shared_ptr<TextureSprite> TextureSprite::create(std::shared_ptr<Texture2D> texture, Rect rect,
                                                     Vector2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Log::error("Sprite::create: no texture");
        return nullptr;
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Written as a negated whole so that NaN in any field is refused too. A rectangle touching the
    // far edge passes: x = 6 with width 4 fits a texture 10 wide.
    if (!(rect.width > 0.0f && rect.height > 0.0f && rect.x >= 0.0f && rect.y >= 0.0f &&
          rect.x + rect.width <= w && rect.y + rect.height <= h)) {
        Log::error("Sprite::create: the rectangle (" + std::to_string(rect.x) + ", " +
                   std::to_string(rect.y) + ", " + std::to_string(rect.width) + ", " +
                   std::to_string(rect.height) + ") is not inside the " + std::to_string(texture->width()) +
                   " x " + std::to_string(texture->height()) + " texture");
        return nullptr;
    }
    if (!(pixelsPerUnit > 0.0f)) {
        Log::error("Sprite::create: pixels per unit must be positive");
        return nullptr;
    }
    return std::make_shared<TextureSprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

}  // namespace engine

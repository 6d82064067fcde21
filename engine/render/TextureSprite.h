#pragma once
// A sprite made at run time over a texture in memory (a downloaded photo, a colour grid): an
// engine Sprite, usable wherever one is, that also holds its texture. The sprite's texture name
// is the texture's name.

#include <memory>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Sprite.h"

namespace engine {

class TextureSprite : public Sprite {
public:
    // A sprite over rect of texture (pixels, origin bottom left) with pivot as a fraction of
    // the rect; nullptr (with an error) without a texture, when rect is empty or reaches outside
    // the texture, or when pixelsPerUnit is not above 0.
    static std::shared_ptr<TextureSprite> create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                                 float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture2D() const { return m_texture; }

    TextureSprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

private:
    std::shared_ptr<Texture2D> m_texture;
};

}  // namespace engine

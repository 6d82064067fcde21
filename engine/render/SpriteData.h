#pragma once
// A sprite over a texture: the texture, the rectangle of it in pixels (origin bottom left), the
// pivot (0..1 within the rectangle) and pixels per world unit. The resources facility's Sprite
// is the asset type scenes and UI use; this is the texture-backed sprite made at run time (from
// a downloaded photo or a colour grid).

#include <memory>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteData {
public:
    // A sprite over rect of texture; nullptr (with an error) without a texture or when rect is
    // empty or reaches outside the texture.
    static std::shared_ptr<SpriteData> create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                              float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    Rect rect() const { return m_rect; }
    // Pivot as a fraction of the rectangle ((0.5, 0.5) is the centre).
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // Size in world units: the rectangle's size over pixelsPerUnit.
    Vector2 worldSize() const;

private:
    SpriteData(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float ppu)
        : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(ppu) {}

    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
};

}  // namespace engine

#pragma once
// A graphic showing a sprite: simple, sliced, tiled, or filled (a part of it by fill amount and
// fill method). As a layout element its preferred size is the sprite's size.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method) { m_fillMethod = method; }
    // Which edge or corner the fill starts from (0..3 by method).
    int32_t fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(int32_t origin) { m_fillOrigin = origin; }
    bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool on) { m_fillClockwise = on; }
    // Shown part of a filled image, 0..1 (clamped; not-a-number gives 0); 1 by default.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return m_preserveAspect; }
    void setPreserveAspect(bool on) { m_preserveAspect = on; }

    // Collapses the anchors to their lower-left value and sizes the rectangle to the sprite.
    void setNativeSize() override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int32_t m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
};

}  // namespace engine

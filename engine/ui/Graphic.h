#pragma once
// Something drawn on a canvas: a colour, a material, and whether it is a raycast target (takes
// part in hit-testing by its rectangle). Graphics need a RectTransform.

#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Behaviour {
public:
    // White by default.
    Color color() const { return m_color; }
    virtual void setColor(Color c) { m_color = c; }
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool on) { m_raycastTarget = on; }
    // The material drawn with (empty: the default UI material).
    const std::shared_ptr<Material>& material() const { return m_material; }
    void setMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    // The object's rectangle, or nullptr when it has a plain transform.
    RectTransform* rectTransform() const;
    // The nearest canvas on the object or above it, or nullptr.
    Canvas* canvas() const;
    // Drawn alpha: colour alpha times the alphas of the canvas groups above; 0 while the graphic
    // is inactive or disabled, or a canvas above it is disabled (hidden).
    float visibleAlpha() const;
    // True when a screen point hits this graphic's rectangle.
    virtual bool raycast(Vector2 screenPoint) const;
    // Sizes the rectangle to the content's own size (images: the sprite); nothing by default.
    virtual void setNativeSize() {}

    void onAwake() override;
    void onDestroy() override;

private:
    Color m_color = Color::white();
    bool m_raycastTarget = true;
    std::shared_ptr<Material> m_material;
};

}  // namespace engine

#pragma once
// A viewport onto a larger content rectangle. The normalised position says which part shows,
// per axis 0..1: horizontally 0 is the left edge of the content, vertically 0 is its bottom and 1
// its top. Setting it (clamped to 0..1) moves the content; when the content is not larger than
// the viewport on an axis there is nothing to scroll and it stays. No drag or inertia: this
// headless stand-in scrolls only by position.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Listeners.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour {
public:
    Ref<RectTransform> content() const { return m_content; }
    void setContent(Ref<RectTransform> content) { m_content = content; }
    // The visible area; empty: this object's own rectangle.
    Ref<RectTransform> viewport() const { return m_viewport; }
    void setViewport(Ref<RectTransform> viewport) { m_viewport = viewport; }
    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool on) { m_vertical = on; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return position(0); }
    void setHorizontalNormalizedPosition(float value) { setPosition(0, value); }
    float verticalNormalizedPosition() const { return position(1); }
    void setVerticalNormalizedPosition(float value) { setPosition(1, value); }
    // Always zero: there is no inertia.
    Vector2 velocity() const { return {}; }
    void stopMovement() {}
    // Runs with the new normalised position after it changed.
    Listeners<Vector2>& onValueChanged() { return m_onValueChanged; }

private:
    const RectTransform* viewRect() const;
    // Content rectangle in the viewport's space; false without content or viewport.
    bool bounds(Rect& view, Rect& content) const;
    float position(int axis) const;
    void setPosition(int axis, float value);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    Listeners<Vector2> m_onValueChanged;
};

}  // namespace engine

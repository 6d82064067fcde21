/*
 * Scrolls by moving the content rectangle against a fixed view. Both reading and setting a
 * position first measure the two rectangles in the view's own space through bounds, so nothing is
 * cached and content moved elsewhere is picked up on the next call.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float minOf(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float sizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
constexpr float kTolerance = 1e-3f;
}  // namespace

const RectTransform* ScrollRect::viewRect() const {
    if (const RectTransform* v = m_viewport.get()) return v;
    return dynamic_cast<const RectTransform*>(&transform());
}

bool ScrollRect::bounds(Rect& view, Rect& content) const {
    const RectTransform* v = viewRect();
    const RectTransform* c = m_content.get();
    if (!v || !c) return false;
    view = v->rect();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    // The box around all four corners is taken, so rotated or scaled content is measured by its
    // full extent in the view.
    for (const Vector3& corner : c->worldCorners()) {
        const Vector3 p = v->inverseTransformPoint(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    content = Rect::minMax(x0, y0, x1, y1);
    return true;
}

float ScrollRect::position(int axis) const {
    Rect view, content;
    if (!bounds(view, content)) return 0.0f;
    const float hidden = sizeOf(content, axis) - sizeOf(view, axis);
    // With nothing to scroll there is no fraction to compute: the result is 1 when the content
    // starts below or left of the view, otherwise 0.
    if (hidden <= kTolerance) return minOf(view, axis) > minOf(content, axis) + kTolerance ? 1.0f : 0.0f;
    // View from 0 to 100, content from -50 to 250: 200 is hidden, so (0 + 50) / 200 = 0.25.
    return Mathf::clamp01((minOf(view, axis) - minOf(content, axis)) / hidden);
}

void ScrollRect::setPosition(int axis, float value) {
    Rect view, content;
    if (!bounds(view, content)) return;
    value = std::isnan(value) ? 0.0f : Mathf::clamp01(value);
    const float hidden = sizeOf(content, axis) - sizeOf(view, axis);
    if (hidden <= kTolerance) return;
    // With the same sizes, value 1 wants the content's minimum at -200; from -50 that is an offset
    // of -150.
    const float offset = (minOf(view, axis) - value * hidden) - minOf(content, axis);
    if (std::fabs(offset) < 1e-6f) return;
    RectTransform& c = *m_content;
    const Vector3 step = axis == 0 ? Vector3{offset, 0.0f, 0.0f} : Vector3{0.0f, offset, 0.0f};
    // The offset is in view space and must be turned into world space before it is added to the
    // world position.
    c.setPosition(c.position() + viewRect()->transformVector(step));
    m_onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    setPosition(0, p.x);
    setPosition(1, p.y);
}

}  // namespace engine

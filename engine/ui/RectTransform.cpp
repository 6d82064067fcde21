/*
 * Computes a UI rectangle from its parent's rectangle and keeps the stored local position in step
 * with it. Rectangles are not cached: each query walks up the parents until one has no rectangle.
 * Setters that change the geometry therefore record the old rectangle first, apply the change, and
 * then let the children follow from old to new. That order matters, since the old values can't be
 * read once a field has changed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
float& slot(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

Rect RectTransform::parentRect() const {
    SceneObject* p = sceneObject().parent();
    if (!p) return {};
    const auto* rt = dynamic_cast<const RectTransform*>(&p->transform());
    return rt ? rt->rect() : Rect{};
}

Rect RectTransform::rectUnder(const Rect& parent) const {
    Vector2 size =
        m_drivenSize ? *m_drivenSize : Vector2::scale(parent.size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return rectUnder(parentRect()); }

Vector2 RectTransform::anchorReference(const Rect& parent) const {
    // The reference is the point between the anchors at the pivot's fraction. For a parent
    // spanning -100 to 100, anchors 0.25 and 0.75 and pivot 0.5 give fraction 0.5, so x = 0.
    return parent.position() + Vector2::scale(parent.size(), lerp2(m_anchorMin, m_anchorMax, m_pivot));
}

Vector2 RectTransform::anchoredPosition() const {
    return localPosition().xy() - anchorReference(parentRect());
}

void RectTransform::setAnchoredPosition(Vector2 p) {
    Vector2 local = anchorReference(parentRect()) + p;
    setLocalPosition({local.x, local.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 p) {
    setAnchoredPosition(p.xy());
    Vector3 local = localPosition();
    setLocalPosition({local.x, local.y, p.z});
}

void RectTransform::setAnchorMin(Vector2 v) {
    const Rect before = rect();
    // Must be read before the anchor changes, because it is derived from the anchors. Writing it
    // back afterwards moves the local position to the new reference point.
    const Vector2 anchored = anchoredPosition();
    m_anchorMin = v;
    setAnchoredPosition(anchored);
    childrenFollow(before);
}

void RectTransform::setAnchorMax(Vector2 v) {
    const Rect before = rect();
    const Vector2 anchored = anchoredPosition();
    m_anchorMax = v;
    setAnchoredPosition(anchored);
    childrenFollow(before);
}

void RectTransform::setPivot(Vector2 v) {
    const Rect before = rect();
    const Vector2 anchored = anchoredPosition();
    m_pivot = v;
    setAnchoredPosition(anchored);
    childrenFollow(before);
}

// Size delta plays no part in the anchor reference, so the position needs no rewriting here; only
// the children may have to move.
void RectTransform::setSizeDelta(Vector2 v) {
    const Rect before = rect();
    m_sizeDelta = v;
    childrenFollow(before);
}

void RectTransform::setDrivenSize(std::optional<Vector2> size) {
    const Rect before = rect();
    m_drivenSize = size;
    childrenFollow(before);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::scale(m_sizeDelta, m_pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::scale(m_sizeDelta, Vector2::one() - m_pivot);
}

void RectTransform::setOffsetMin(Vector2 v) {
    const Vector2 change = v - offsetMin();
    const Vector2 anchored = anchoredPosition();
    const Rect before = rect();
    m_sizeDelta -= change;
    // Moves the pivot by just enough to leave the upper-right corner in place. With pivot 0.5,
    // size 100 and anchored position 0, a change of offset from -50 to -70 gives size 120 and
    // position -10, so the other offset stays 50.
    setAnchoredPosition(anchored + Vector2::scale(change, Vector2::one() - m_pivot));
    childrenFollow(before);
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 change = v - offsetMax();
    const Vector2 anchored = anchoredPosition();
    const Rect before = rect();
    m_sizeDelta += change;
    setAnchoredPosition(anchored + Vector2::scale(change, m_pivot));
    childrenFollow(before);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    Vector2 delta = m_sizeDelta;
    // Solves size = parent size * anchor span + delta for the delta: 150 wide under a parent of
    // 200 with anchors 0 to 1 needs -50.
    slot(delta, a) = size - get(parentRect().size(), a) * (get(m_anchorMax, a) - get(m_anchorMin, a));
    setSizeDelta(delta);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    const Rect before = rect();
    const Vector2 anchoredBefore = anchoredPosition();
    slot(m_anchorMin, a) = anchor;
    slot(m_anchorMax, a) = anchor;
    slot(m_sizeDelta, a) = size;
    Vector2 anchored = anchoredBefore;
    // The pivot is placed from the edge, with y growing upwards, so insets from the top or right
    // count negative. Top inset 10, size 40, pivot 0.5 gives -10 - 20 = -30, which puts the top
    // edge at -10. The other axis keeps its anchored position.
    slot(anchored, a) = farEdge ? -inset - size * (1.0f - get(m_pivot, a)) : inset + size * get(m_pivot, a);
    setAnchoredPosition(anchored);
    childrenFollow(before);
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    auto corners = localCorners();
    for (Vector3& c : corners) c = transformPoint(c);
    return corners;
}

void RectTransform::onHierarchyChanged() {
    for (const Ref<Canvas>& canvas : sceneObject().getComponentsInChildren<Canvas>(true))
        canvas->fitToScreen();
}

void RectTransform::childrenFollow(const Rect& before) {
    const Rect now = rect();
    // Ends the recursion where a rectangle kept its size and pivot, since nothing below it depends
    // on the change.
    if (now == before) return;
    for (SceneObject* child : sceneObject().children())
        if (auto* rt = dynamic_cast<RectTransform*>(&child->transform())) rt->followParent(before, now);
}

void RectTransform::followParent(const Rect& parentBefore, const Rect& parentNow) {
    // The parent already has its new rectangle, so the old one is passed in to rebuild this
    // element's former state. If the parent's right edge goes from 100 to 150, a child anchored
    // there at local x 80 keeps its offset of -20 and moves to 130.
    const Rect before = rectUnder(parentBefore);
    const Vector2 anchored = localPosition().xy() - anchorReference(parentBefore);
    const Vector2 local = anchorReference(parentNow) + anchored;
    setLocalPosition({local.x, local.y, localPosition().z});
    childrenFollow(before);
}

}  // namespace engine

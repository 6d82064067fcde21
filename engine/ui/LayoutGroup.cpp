/*
 * Gathers the children a layout group arranges and gives derived groups the arithmetic to place
 * them. The collection made in the horizontal input step is kept and serves the later steps, so it
 * must run first. Derived groups store their totals per axis, and the size getters of the layout
 * element report those.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutGroup::calculateLayoutInputHorizontal() {
    // Rebuilt from nothing on each call, so children that were since reordered, deactivated or set
    // to ignore layout don't linger from the previous collection.
    m_children.clear();
    for (SceneObject* child : sceneObject().children()) {
        if (!child->activeInHierarchy() || child->isDestroyPending()) continue;
        auto* rt = dynamic_cast<RectTransform*>(&child->transform());
        if (!rt || LayoutUtility::ignoresLayout(*rt)) continue;
        m_children.emplace_back(rt);
    }
}

std::vector<Ref<RectTransform>> LayoutGroup::rectChildren() const { return m_children; }

LentVector<RectTransform*> LayoutGroup::liveChildren() {
    LentVector<RectTransform*> out(m_liveHome);
    for (const Ref<RectTransform>& c : m_children)
        if (RectTransform* rt = c.get()) out->push_back(rt);
    return out;
}

std::size_t LayoutGroup::liveChildCount() const {
    std::size_t n = 0;
    for (const Ref<RectTransform>& c : m_children)
        if (c.get()) ++n;
    return n;
}

void LayoutGroup::setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    const auto a = static_cast<std::size_t>(axis);
    m_totalMin[a] = totalMin;
    m_totalPreferred[a] = totalPreferred;
    m_totalFlexible[a] = totalFlexible;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    return axis == 0 ? anchorFractionX(m_childAlignment) : anchorFractionY(m_childAlignment);
}

float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    const RectTransform* rt = ownRect();
    const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
    const float required =
        requiredWithoutPadding + (axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    const float lead = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    // Leftover space is shared out by the alignment fraction. Width 200, padding 10 left and 20
    // right, content 100, centred: 10 + (200 - 130) * 0.5 = 45. Content that is too large makes
    // the leftover negative, so a centred group overflows on both sides.
    return lead + (available - required) * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) {
    // The size delta is the full size only while the child's anchors coincide on this axis, which
    // is how the overload called below leaves them.
    const Vector2 size = child.sizeDelta();
    setChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

void LayoutGroup::onAwake() {
    UiRegistry<LayoutGroup>::add(*this);
    UiSystem::ensureInstalled();
}

void LayoutGroup::onDestroy() { UiRegistry<LayoutGroup>::remove(*this); }

}  // namespace engine

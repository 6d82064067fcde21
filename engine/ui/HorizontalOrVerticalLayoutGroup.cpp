/*
 * Measures and arranges children in a line, with the same code serving rows and columns.
 * calcAlongAxis folds the children's sizes into the group's minimum, preferred and flexible
 * totals; setChildrenAlongAxis reads those totals back along the line, so an axis must be
 * calculated before it is placed. Both take the sizes of a child from childSizes, which keeps
 * measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {
RectTransform::Axis axisOf(int axis) {
    return axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
}
float along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(
    const RectTransform& child, int axis) const {
    const auto a = static_cast<std::size_t>(axis);
    ChildSizes s{};
    if (m_controlSize[a]) {
        s.min = LayoutUtility::getMinSize(child, axisOf(axis));
        s.preferred = LayoutUtility::getPreferredSize(child, axisOf(axis));
        s.flexible = LayoutUtility::getFlexibleSize(child, axisOf(axis));
    } else {
        // A child that is not controlled has no range to give: its present sizeDelta serves as
        // both minimum and preferred size.
        s.min = s.preferred = along(child.sizeDelta(), axis);
        s.flexible = 0.0f;
    }
    if (m_forceExpand[a]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    float sumMin = pad, sumPreferred = pad, sumFlexible = 0.0f;
    // True when the axis is not the one the children follow: axis 1 for a row, axis 0 for a
    // column. Sizes across the line take the largest child; sizes along it add up.
    const bool across = isVertical != (axis == 1);
    LentVector<RectTransform*> children = liveChildren();
    for (const RectTransform* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        if (across) {
            sumMin = std::max(sumMin, s.min + pad);
            sumPreferred = std::max(sumPreferred, s.preferred + pad);
            sumFlexible = std::max(sumFlexible, s.flexible);
        } else {
            sumMin += s.min + m_spacing;
            sumPreferred += s.preferred + m_spacing;
            sumFlexible += s.flexible;
        }
    }
    // The loop added a gap after each child, the last included. Two children of 50 with spacing 5
    // and padding 10 come to 120, then 115; an empty group has no gap to take back.
    if (!across && !children.empty()) {
        sumMin -= m_spacing;
        sumPreferred -= m_spacing;
    }
    // A child may prefer less than its minimum, so the preferred total is raised to the minimum if
    // needed.
    setLayoutInputForAxis(sumMin, std::max(sumMin, sumPreferred), sumFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = ownRect();
    if (!own) return;
    const auto a = static_cast<std::size_t>(axis);
    const float size = along(own->rect().size(), axis);
    const float alignment = alignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    LentVector<RectTransform*> children = liveChildren();
    // Reverses only this list of pointers; the sibling order in the scene is untouched.
    if (m_reverse) std::reverse(children.begin(), children.end());

    if (across) {
        const float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            const ChildSizes s = childSizes(*child, axis);
            // With size 200, padding 20, minimum 50 and preferred 100, inner is 180: a flexible
            // child gets 180, another one 100. A minimum above inner wins, and the child then
            // sticks out of the padding.
            const float space = Mathf::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = startOffset(axis, space);
            if (m_controlSize[a]) {
                setChildAlongAxis(*child, axis, start, space);
            } else {
                const float inCell = (space - along(child->sizeDelta(), axis)) * alignment;
                setChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexShare = 0.0f;
    const float surplus = size - totalPreferred(axis);
    if (surplus > 0.0f) {
        // Without flexible children the whole block is shifted by the alignment; otherwise the
        // surplus is divided. Size 300, preferred total 200 and flexible total 2 give 50 for each
        // unit of flexibility.
        if (totalFlexible(axis) == 0.0f)
            pos = startOffset(
                axis, totalPreferred(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
        else if (totalFlexible(axis) > 0.0f)
            flexShare = surplus / totalFlexible(axis);
    }
    // Between the minimum and the preferred sizes as the room allows.
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. With totals of 100 and 200 and a size of 150 the factor
    // is 0.5, so a child between 40 and 80 gets 60.
    if (totalMin(axis) != totalPreferred(axis))
        minToPreferred = Mathf::clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
    for (RectTransform* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        const float childSize = Mathf::lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexShare;
        if (m_controlSize[a]) {
            setChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The child keeps its own size and is aligned inside its slot; the position still
            // advances by the slot, not by the child.
            const float inCell = (childSize - along(child->sizeDelta(), axis)) * alignment;
            setChildAlongAxis(*child, axis, pos + inCell);
        }
        pos += childSize + m_spacing;
    }
}

}  // namespace engine

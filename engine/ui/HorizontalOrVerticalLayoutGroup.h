#pragma once
// Lays its children out in one row or one column, spacing between them. Along the line a child
// gets a size between its minimum and preferred size (as the room allows), plus a share of the
// room left by flexible sizes; with force-expand every child counts as flexible (at least 1).
// Across the line a child fills the padded rectangle when it can flex, else takes its preferred
// size, aligned by the child alignment. A child whose size is not controlled keeps its size.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Gap between neighbours, canvas units; 0 by default.
    float spacing() const { return m_spacing; }
    void setSpacing(float s) { m_spacing = s; }
    bool childForceExpandWidth() const { return m_forceExpand[0]; }
    void setChildForceExpandWidth(bool on) { m_forceExpand[0] = on; }
    bool childForceExpandHeight() const { return m_forceExpand[1]; }
    void setChildForceExpandHeight(bool on) { m_forceExpand[1] = on; }
    bool childControlWidth() const { return m_controlSize[0]; }
    void setChildControlWidth(bool on) { m_controlSize[0] = on; }
    bool childControlHeight() const { return m_controlSize[1]; }
    void setChildControlHeight(bool on) { m_controlSize[1] = on; }
    // Last child first.
    bool reverseArrangement() const { return m_reverse; }
    void setReverseArrangement(bool on) { m_reverse = on; }

protected:
    // Sizes this group needs along an axis (isVertical: the group is a column).
    void calcAlongAxis(int axis, bool isVertical);
    // Sizes and places the children along an axis.
    void setChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes childSizes(const RectTransform& child, int axis) const;

    float m_spacing = 0.0f;
    std::array<bool, 2> m_forceExpand{true, true};
    std::array<bool, 2> m_controlSize{true, true};
    bool m_reverse = false;
};

}  // namespace engine

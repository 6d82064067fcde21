#pragma once
// Base of the layout groups: arranges the rectangles of its object's children that are active,
// not waiting to be destroyed and not ignoring layout, in sibling order, inside its own
// rectangle less the padding, aligned by the child alignment. As a layout element it reports
// the sizes its children need. Lengths are canvas units; the top of the rectangle is where
// vertical placement starts.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LentVector.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    float horizontal() const { return static_cast<float>(left + right); }
    float vertical() const { return static_cast<float>(top + bottom); }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return m_padding; }
    void setPadding(RectOffset padding) { m_padding = padding; }
    TextAnchor childAlignment() const { return m_childAlignment; }
    void setChildAlignment(TextAnchor a) { m_childAlignment = a; }

    // Collects the children to arrange (call before the other layout calls of a pass).
    void calculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_totalMin[0]; }
    float preferredWidth() const override { return m_totalPreferred[0]; }
    float flexibleWidth() const override { return m_totalFlexible[0]; }
    float minHeight() const override { return m_totalMin[1]; }
    float preferredHeight() const override { return m_totalPreferred[1]; }
    float flexibleHeight() const override { return m_totalFlexible[1]; }

    // The children arranged by the last collection, in order.
    std::vector<Ref<RectTransform>> rectChildren() const;

    void onAwake() override;
    void onDestroy() override;

protected:
    RectTransform* ownRect() const { return dynamic_cast<RectTransform*>(&transform()); }
    void setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of this size (padding not included) starts on an axis, after padding and
    // alignment.
    float startOffset(int axis, float requiredWithoutPadding) const;
    // 0, 0.5 or 1: the alignment along x, or along y counted from the top.
    float alignmentOnAxis(int axis) const;
    // Places a child inset from the left (x) or top (y) edge, with or without setting its size.
    static void setChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void setChildAlongAxis(RectTransform& child, int axis, float pos);
    float totalMin(int axis) const { return m_totalMin[static_cast<std::size_t>(axis)]; }
    float totalPreferred(int axis) const { return m_totalPreferred[static_cast<std::size_t>(axis)]; }
    float totalFlexible(int axis) const { return m_totalFlexible[static_cast<std::size_t>(axis)]; }
    // Live children of the last collection (within a call); lent from a list the group keeps.
    LentVector<RectTransform*> liveChildren();
    std::size_t liveChildCount() const;

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> m_children;
    std::vector<RectTransform*> m_liveHome;
    std::array<float, 2> m_totalMin{};
    std::array<float, 2> m_totalPreferred{};
    std::array<float, 2> m_totalFlexible{};
};

}  // namespace engine

#pragma once
// The layout sizes of a rectangle from the layout elements on its object: per value, the
// element of highest priority that has one (not negative) wins, the largest among equals; none
// gives 0. The preferred size is never below the minimum.

#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    static float getMinSize(const RectTransform& rect, RectTransform::Axis axis);
    static float getPreferredSize(const RectTransform& rect, RectTransform::Axis axis);
    static float getFlexibleSize(const RectTransform& rect, RectTransform::Axis axis);
    static float getMinWidth(const RectTransform& r) {
        return getMinSize(r, RectTransform::Axis::Horizontal);
    }
    static float getPreferredWidth(const RectTransform& r) {
        return getPreferredSize(r, RectTransform::Axis::Horizontal);
    }
    static float getMinHeight(const RectTransform& r) { return getMinSize(r, RectTransform::Axis::Vertical); }
    static float getPreferredHeight(const RectTransform& r) {
        return getPreferredSize(r, RectTransform::Axis::Vertical);
    }
    // True when an enabled element on the object asks layout groups to leave it out.
    static bool ignoresLayout(const RectTransform& rect);
};

}  // namespace engine

/*
 * Answers what size a rectangle wants by asking the active layout elements on its object. One
 * selection routine serves minimum, preferred and flexible sizes on both axes, with a small getter
 * choosing the value. Each value is selected separately, so a rectangle's minimum and preferred
 * size may come from different components.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/ActiveComponent.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {
template <class Get>
float pick(const RectTransform& rect, Get get) {
    const SceneObject& o = rect.sceneObject();
    float best = 0.0f;
    int bestPriority = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component& c = o.componentAt(i);
        auto* e = dynamic_cast<ILayoutElement*>(&c);
        if (!e || !isActiveComponent(c)) continue;
        const float v = get(*e);
        // Written as a negated comparison so that NaN is skipped along with negative values. A
        // skipped element doesn't raise the best priority: with 60 at priority 0 and -1 at
        // priority 1, the result is 60.
        if (!(v >= 0.0f)) continue;
        const int p = e->layoutPriority();
        // A higher priority wins even with a smaller value: 40 and 60 at priority 0 and 30 at
        // priority 1 give 30. Without the last, 60 wins as the larger of two equals.
        if (p > bestPriority || (p == bestPriority && v > best)) {
            best = v;
            bestPriority = p;
        }
    }
    return best;
}
bool horizontal(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal; }
}  // namespace

float LayoutUtility::getMinSize(const RectTransform& rect, RectTransform::Axis axis) {
    return horizontal(axis) ? pick(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                            : pick(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::getPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
    const float preferred = horizontal(axis)
                                ? pick(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                : pick(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // Keeps the preferred size from undercutting a minimum that another element may have set:
    // preferred 30 with minimum 50 gives 50.
    return std::max(preferred, getMinSize(rect, axis));
}

float LayoutUtility::getFlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
    return horizontal(axis) ? pick(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                            : pick(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::ignoresLayout(const RectTransform& rect) {
    const SceneObject& o = rect.sceneObject();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component& c = o.componentAt(i);
        auto* ig = dynamic_cast<ILayoutIgnorer*>(&c);
        // One active ignorer that says yes is enough; disabled ones have no say.
        if (ig && isActiveComponent(c) && ig->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine

/*
 * Resizes the object's own rectangle, one axis at a time, to the size LayoutUtility reports for
 * it. onAwake registers the fitter and onDestroy takes it out again.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    const FitMode mode = axis == 0 ? m_horizontal : m_vertical;
    // An unconstrained axis is left untouched, as is an object with a plain transform.
    if (!rt || mode == FitMode::Unconstrained) return;
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    const float size = mode == FitMode::MinSize ? LayoutUtility::getMinSize(*rt, a)
                                                : LayoutUtility::getPreferredSize(*rt, a);
    rt->setSizeWithCurrentAnchors(a, size);
}

void ContentSizeFitter::onAwake() {
    UiRegistry<ContentSizeFitter>::add(*this);
    UiSystem::ensureInstalled();
}

void ContentSizeFitter::onDestroy() { UiRegistry<ContentSizeFitter>::remove(*this); }

}  // namespace engine

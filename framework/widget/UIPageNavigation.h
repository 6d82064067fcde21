#pragma once
// The row of page dots of a paged panel: copies of one dot spread evenly across their parent,
// the current page's dot in the on colour.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zelkor {

struct UIPageNavigation {
    engine::Color onColor = engine::Color::white();
    engine::Color offColor = engine::Color::white();
    engine::Ref<engine::RectTransform> pointParent;
    // The dot used as template (a template instance) and as the first dot.
    engine::Ref<engine::Image> instancePoint;
    std::vector<engine::Ref<engine::Image>> points;

    // pageCount dots across pointParent's width w at x = step - w / 2 + i * step, step =
    // w / (pageCount + 1). Called again, it replaces the earlier copies instead of adding more.
    void createPoints(int32_t pageCount);
    // Every dot in offColor, the one at pointIndex in onColor; a bad index is reported and
    // changes nothing.
    void setActivePoint(int32_t pointIndex);
};

}  // namespace Zelkor

/*
 * Builds a row of dots by copying one template image, then colours the row to mark a page.
 * createPoints must run first, because setActivePoint accepts only indexes inside the list it
 * fills. The template serves as the first dot and is reused on each build, while its copies are
 * destroyed and made again. With a missing parent, a missing template or no pages the list stays
 * empty.
 */
#include "framework/widget/UIPageNavigation.h"

#include "engine/core/World.h"
#include "engine/resources/Templates.h"
#include "framework/console/Console.h"
#include "framework/ui/CanvasHelper.h"

namespace Zelkor {

void UIPageNavigation::createPoints(int32_t pageCount) {
    // A second call starts over: the copies of the first go, the template dot stays.
    for (const auto& point : points)
        if (point && point != instancePoint) engine::World::destroy(engine::Ref<engine::SceneObject>(&point->sceneObject()));
    points.clear();
    engine::RectTransform* parent = pointParent.get();
    engine::Image* first = instancePoint.get();
    Console::assert_(parent != nullptr, "pointParent is null");
    Console::assert_(first != nullptr, "instancePoint is null");
    if (!parent || !first || pageCount <= 0) return;

    const float w = parent->sizeDelta().x;
    // The dots leave one more gap than their number, the outer gaps included: a width of 100 with
    // 4 dots gives a step of 20 and x = -30, -10, 10, 30.
    const float step = w / static_cast<float>(pageCount + 1);
    engine::Vector3 position(step - w * 0.5f, 0.0f, 0.0f);
    first->transform().setLocalPosition(position);
    points.push_back(instancePoint);
    for (int32_t i = 1; i < pageCount; ++i) {
        engine::Ref<engine::SceneObject> copy = engine::instantiate(engine::Ref<engine::SceneObject>(&first->sceneObject()));
        engine::Ref<engine::Image> dot = copy ? copy->getComponent<engine::Image>() : engine::Ref<engine::Image>();
        // A failed copy ends the row early; the dots made so far stay listed.
        if (!dot) {
            Console::error("createPoints: the dot could not be copied");
            return;
        }
        CanvasHelper::setParent(engine::Ref<engine::Transform>(parent), engine::Ref<engine::Transform>(&copy->transform()),
                                false, true, true, true);
        position.x += step;
        // Set after the copy has its parent, because a local position is relative to it.
        copy->transform().setLocalPosition(position);
        points.push_back(dot);
    }
}

void UIPageNavigation::setActivePoint(int32_t pointIndex) {
    const bool inRange = pointIndex >= 0 && static_cast<std::size_t>(pointIndex) < points.size();
    Console::assert_(pointIndex >= 0, "Invalid point index {0}", pointIndex);
    // A negative index passes here, since the check above has already reported it.
    Console::assert_(pointIndex < 0 || inRange, "Invalid point index {0}", pointIndex);
    if (!inRange) return;
    for (const auto& point : points)
        if (engine::Image* dot = point.get()) dot->setColor(offColor);
    if (engine::Image* dot = points[static_cast<std::size_t>(pointIndex)].get()) dot->setColor(onColor);
}

}  // namespace Zelkor

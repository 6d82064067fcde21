#pragma once
// Where UI elements show on the screen: pixels from the lower-left corner. An element under a
// screen-space canvas maps through its root canvas (canvas units times the scale factor); one
// under a world-space canvas through that canvas's camera (CanvasCamera).

#include <array>
#include <optional>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class RectTransform;

class ScreenSpace {
public:
    // Screen point of a world point as seen by the canvas the element is under.
    static std::optional<Vector2> worldToScreen(const RectTransform& element, Vector3 world);
    // Screen points of the element's corners: lower-left, upper-left, upper-right, lower-right.
    static std::optional<std::array<Vector2, 4>> screenCorners(const RectTransform& element);
    // Screen point of the element's rectangle centre.
    static std::optional<Vector2> screenCenter(const RectTransform& element);
    // True when the screen point lies inside the element's rectangle or on its edge (rotated
    // rectangles included); false for a rectangle without area.
    static bool containsScreenPoint(const RectTransform& element, Vector2 screenPoint);
};

}  // namespace engine

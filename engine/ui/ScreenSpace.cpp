/*
 * Turns world points into screen pixels and builds the corner, centre and hit queries on that one
 * conversion. Each query takes the element's geometry in world space and passes it through
 * worldToScreen, which picks its path from the root canvas. A single corner without a screen point
 * leaves the corners empty and makes the hit test false.
 */
#include "engine/ui/ScreenSpace.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Twice the signed area of the triangle a, b, p: positive when p lies left of the line from a to
// b, 0 on it.
float cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
}  // namespace

std::optional<Vector2> ScreenSpace::worldToScreen(const RectTransform& element, Vector3 world) {
    Canvas* nearest = Canvas::nearest(element.sceneObject());
    // Without a canvas above the element, world x and y are returned unchanged as the screen
    // point.
    if (!nearest) return world.xy();
    Canvas& root = nearest->rootCanvas();
    const RectTransform* rootRect = root.rectTransform();
    if (root.renderMode() == RenderMode::WorldSpace || !rootRect)
        return CanvasCamera::worldToScreen(root.renderCamera(), world);
    // In the root's own space a canvas unit is scaleFactor pixels, measured from its pivot.
    const Vector3 local = rootRect->inverseTransformPoint(world);
    const float factor = root.scaleFactor();
    const Vector2 p = rootRect->pivot();
    // The pivot's fraction of the screen is the origin: at width 1080, pivot x 0.5 and factor 2,
    // local x 100 gives 200 + 540 = 740.
    return Vector2{local.x * factor + p.x * static_cast<float>(Screen::width()),
                   local.y * factor + p.y * static_cast<float>(Screen::height())};
}

std::optional<std::array<Vector2, 4>> ScreenSpace::screenCorners(const RectTransform& element) {
    std::array<Vector2, 4> out;
    const auto world = element.worldCorners();
    for (std::size_t i = 0; i < 4; ++i) {
        std::optional<Vector2> s = worldToScreen(element, world[i]);
        if (!s) return std::nullopt;
        out[i] = *s;
    }
    return out;
}

std::optional<Vector2> ScreenSpace::screenCenter(const RectTransform& element) {
    const Rect r = element.rect();
    const Vector2 c = r.center();
    return worldToScreen(element, element.transformPoint({c.x, c.y, 0.0f}));
}

bool ScreenSpace::containsScreenPoint(const RectTransform& element, Vector2 point) {
    const auto corners = screenCorners(element);
    if (!corners) return false;
    const auto& c = *corners;
    // Inside a convex quad: on the same side of all four edges (either winding).
    const float area = cross(c[0], c[1], c[2]) + cross(c[0], c[2], c[3]);
    // Negated so that a NaN area is refused as well.
    if (!(std::fabs(area) > 1e-6f)) return false;
    bool anyNegative = false, anyPositive = false;
    for (std::size_t i = 0; i < 4; ++i) {
        // A point on an edge line gives 0 and sets neither flag, so edges count as inside.
        const float s = cross(c[i], c[(i + 1) % 4], point);
        anyNegative = anyNegative || s < 0.0f;
        anyPositive = anyPositive || s > 0.0f;
    }
    return !(anyNegative && anyPositive);
}

}  // namespace engine

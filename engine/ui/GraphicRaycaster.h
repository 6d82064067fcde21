#pragma once
// Marks a canvas whose graphics receive pointer events, and finds what a screen point hits.
//
// A graphic is hit when it is active and enabled, a raycast target, its rectangle contains the
// point, no canvas above it is disabled, some canvas above it (or its own) has an enabled
// raycaster, and no canvas group above it stops raycasts. Hits are ordered front-most first:
// overlay canvases before camera ones before world ones, then higher sorting order, then later
// in hierarchy order (depth-first, children after their parent, later siblings in front).

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    int32_t sortingOrder = 0;
};

class GraphicRaycaster : public Behaviour {
public:
    // Everything a screen point hits, front-most first.
    static std::vector<RaycastResult> raycastAll(Vector2 screenPoint);
    // The front-most hit (what raycastAll lists first); its object is empty when nothing is hit.
    // Allocates nothing once its working lists have reached their size.
    static RaycastResult raycastFront(Vector2 screenPoint);
};

}  // namespace engine

#pragma once
// The two places where the UI needs a camera, kept behind small functions that the render
// facility installs: where a world point shows on the screen (world-space canvases), and where a
// screen-space-camera canvas sits in the world. Until installed, world units are pixels and such
// a canvas sits like an overlay one.

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Camera;

// World placement of a canvas root in front of its camera.
struct CanvasPlacement {
    Vector3 position;  // the centre of the canvas rectangle
    Quaternion rotation = Quaternion::identity();
    float worldUnitsPerCanvasUnit = 1.0f;
};

class CanvasCamera {
public:
    // The camera is passed as a Ref (the UI only holds it); the function checks that it lives.
    using WorldToScreen = std::function<std::optional<Vector2>(Ref<Camera> camera, Vector3 world)>;
    using Placement = std::function<std::optional<CanvasPlacement>(Ref<Camera> camera, float planeDistance,
                                                                   Vector2 screenSize, float scaleFactor)>;

    // Installs the world-to-screen conversion (pixels, bottom-left origin); empty removes it.
    static void setWorldToScreen(WorldToScreen fn);
    // Installs the placement of screen-space-camera canvases; empty removes it.
    static void setPlacement(Placement fn);
    // Screen point of a world point through a camera (no camera or nothing installed: x, y).
    static std::optional<Vector2> worldToScreen(Ref<Camera> camera, Vector3 world);
    // Placement through a camera, when installed and a camera is set.
    static std::optional<CanvasPlacement> placement(Ref<Camera> camera, float planeDistance,
                                                    Vector2 screenSize, float scaleFactor);
    // Removes both (between tests).
    static void reset();
};

}  // namespace engine

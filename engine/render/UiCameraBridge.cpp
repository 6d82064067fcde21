/*
 * Supplies the UI with two camera conversions, passed as plain functions so the UI code need not
 * know Camera. Both answer nullopt when the camera is gone or the result is unusable.
 * followCameras then refits the canvases that depend on a camera.
 */
#include "engine/render/UiCameraBridge.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
std::optional<Vector2> worldToScreen(Ref<Camera> ref, Vector3 world) {
    const Camera* camera = ref.get();
    if (!camera) return std::nullopt;
    // A perspective camera projects nothing at or behind its own plane.
    if (!camera->orthographic() && !(camera->worldToCameraPoint(world).z > 0.0f)) return std::nullopt;
    const Vector3 screen = camera->worldToScreenPoint(world);
    // A degenerate projection must not hand infinite or NaN coordinates to the UI.
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return std::nullopt;
    return screen.xy();
}

std::optional<CanvasPlacement> placement(Ref<Camera> ref, float planeDistance, Vector2 screenSize,
                                         float scaleFactor) {
    const Camera* camera = ref.get();
    if (!camera || !(screenSize.y > 0.0f)) return std::nullopt;
    // The canvas's height in canvas units (screen height / scale factor) spans the camera's view
    // height at the plane distance.
    const float viewHeight = 2.0f * camera->halfExtentsAt(planeDistance).y;
    // With a view height of 10, scale factor 2 and a screen 1000 high, one canvas unit is 0.02
    // world units; the canvas is 500 units high and so spans exactly 10.
    const float unitsPerCanvasUnit = viewHeight * scaleFactor / screenSize.y;
    if (!(unitsPerCanvasUnit > 0.0f) || !std::isfinite(unitsPerCanvasUnit)) return std::nullopt;
    const Transform& t = camera->transform();
    CanvasPlacement p;
    p.rotation = t.rotation();
    // Rotating the forward offset puts the canvas along the camera's line of sight.
    p.position = t.position() + p.rotation * Vector3{0.0f, 0.0f, planeDistance};
    p.worldUnitsPerCanvasUnit = unitsPerCanvasUnit;
    return p;
}
}  // namespace

void UiCameraBridge::install() {
    CanvasCamera::setWorldToScreen(worldToScreen);
    CanvasCamera::setPlacement(placement);
}

void UiCameraBridge::followCameras() {
    for (const Ref<Canvas>& ref : UiRegistry<Canvas>::live()) {
        Canvas* canvas = ref.get();
        // Nested canvases and those with no camera set are passed over.
        if (canvas && canvas->renderMode() == RenderMode::ScreenSpaceCamera && canvas->isRootCanvas() &&
            !canvas->renderCamera().isUnset())
            canvas->fitToScreen();
    }
}

}  // namespace engine

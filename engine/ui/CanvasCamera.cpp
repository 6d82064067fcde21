/*
 * Holds the two camera functions in one static state shared by the whole UI and forwards calls to
 * them, with a fallback for each when no camera is set or no function is installed.
 */
#include "engine/ui/CanvasCamera.h"

#include <utility>

namespace engine {

namespace {
struct State {
    CanvasCamera::WorldToScreen worldToScreen;
    CanvasCamera::Placement placement;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void CanvasCamera::setWorldToScreen(WorldToScreen fn) { state().worldToScreen = std::move(fn); }
void CanvasCamera::setPlacement(Placement fn) { state().placement = std::move(fn); }

std::optional<Vector2> CanvasCamera::worldToScreen(Ref<Camera> camera, Vector3 world) {
    // An empty result from the installed function is passed on as it is; the x, y fallback does
    // not replace it.
    if (!camera.isUnset() && state().worldToScreen) return state().worldToScreen(camera, world);
    return world.xy();
}

std::optional<CanvasPlacement> CanvasCamera::placement(Ref<Camera> camera, float planeDistance,
                                                       Vector2 screenSize, float scaleFactor) {
    if (!camera.isUnset() && state().placement)
        return state().placement(camera, planeDistance, screenSize, scaleFactor);
    return std::nullopt;
}

void CanvasCamera::reset() { state() = State{}; }

}  // namespace engine

/*
 * Fits a root screen-space canvas to the screen and answers questions that depend on the canvases
 * above it. The mode, camera, distance and factor setters store their value and then run
 * fitToScreen, which takes the factor from scaleFactor and, in camera mode, the placement from
 * CanvasCamera. Nothing about the chain is cached: root, factor and sorting order are found by
 * walking up the parents on each call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
Canvas* canvasAbove(const SceneObject& object) {
    for (SceneObject* o = object.parent(); o; o = o->parent())
        if (Ref<Canvas> c = o->getComponent<Canvas>()) return c.get();
    return nullptr;
}
}  // namespace

Canvas* Canvas::nearest(const SceneObject& object) {
    if (Ref<Canvas> c = object.getComponent<Canvas>()) return c.get();
    return canvasAbove(object);
}

void Canvas::setRenderMode(RenderMode mode) {
    m_renderMode = mode;
    fitToScreen();
}

void Canvas::setRenderCamera(Ref<Camera> camera) {
    m_renderCamera = camera;
    fitToScreen();
}

void Canvas::setPlaneDistance(float distance) {
    m_planeDistance = distance;
    fitToScreen();
}

float Canvas::scaleFactor() const {
    if (Canvas* above = canvasAbove(sceneObject())) return above->rootCanvas().scaleFactor();
    // The check for a canvas above comes first, so a scaler on a nested canvas has no effect on
    // its factor.
    if (Ref<CanvasScaler> scaler = getComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->computeScaleFactor();
    return m_scaleFactor;
}

void Canvas::setScaleFactor(float factor) {
    // Written as a negated test so that NaN, which fails every ordering comparison, is refused
    // too; fitToScreen divides by this factor.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Log::error("Canvas scale factor must be positive");
        return;
    }
    m_scaleFactor = factor;
    fitToScreen();
}

bool Canvas::isRootCanvas() const { return canvasAbove(sceneObject()) == nullptr; }

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = canvasAbove(root->sceneObject())) root = above;
    return *root;
}

int32_t Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    // Stops at the first overriding canvas, or at the root, whose own order counts whether or not
    // it overrides.
    while (!c->m_overrideSorting) {
        const Canvas* above = canvasAbove(c->sceneObject());
        if (!above) break;
        c = above;
    }
    return c->m_sortingOrder;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::fitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (!isRootCanvas() || m_renderMode == RenderMode::WorldSpace) {
        // A canvas that was fitted earlier gives up its driven size here; its position, rotation
        // and scale are not reset.
        if (rt->isSizeDriven()) rt->setDrivenSize(std::nullopt);
        return;
    }
    const float factor = scaleFactor();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // A 1920 x 1080 screen with factor 2 gives a 960 x 540 rectangle.
    rt->setDrivenSize(screen / factor);
    std::optional<CanvasPlacement> placed;
    if (m_renderMode == RenderMode::ScreenSpaceCamera)
        placed = CanvasCamera::placement(m_renderCamera, m_planeDistance, screen, factor);
    if (placed) {
        // The canvas faces its camera; canvas units scale to world units.
        const float s = placed->worldUnitsPerCanvasUnit;
        // The placement is the rectangle's centre; the transform sits at the pivot.
        const Vector2 off = Vector2::scale(rt->pivot() - Vector2{0.5f, 0.5f}, screen / factor) * s;
        // With pivot (0, 0) and a 960 x 540 canvas, off is (-480, -270) times s; the rotation
        // turns it into the canvas's plane.
        rt->setPosition(placed->position + placed->rotation * Vector3{off.x, off.y, 0.0f});
        rt->setRotation(placed->rotation);
        rt->setLocalScale({s, s, s});
        return;
    }
    // Canvas units times the factor are pixels from the lower-left corner of the screen.
    const Vector2 p = rt->pivot();
    rt->setPosition({p.x * screen.x, p.y * screen.y, 0.0f});
    rt->setRotation(Quaternion::identity());
    rt->setLocalScale({factor, factor, factor});
}

void Canvas::onAwake() {
    if (!rectTransform()) Log::error("Canvas on '" + name() + "' needs a RectTransform");
    UiRegistry<Canvas>::add(*this);
    UiSystem::ensureInstalled();
    fitToScreen();
}

void Canvas::onDestroy() { UiRegistry<Canvas>::remove(*this); }

}  // namespace engine

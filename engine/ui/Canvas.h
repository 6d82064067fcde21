#pragma once
// The root of a drawn UI tree. A disabled canvas hides its whole subtree and takes it out of
// hit-testing. A root canvas (no canvas above it) in a screen-space mode fills the screen: its
// rectangle is the screen size divided by its scale factor, placed so that canvas units times
// the scale factor are pixels from the screen's lower-left corner. Drawing order: a canvas with
// override sorting (or a root) orders its subtree by sorting order, higher in front.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(RenderMode mode);
    // Camera of a screen-space-camera or world-space canvas (may be empty).
    Ref<Camera> renderCamera() const { return m_renderCamera; }
    void setRenderCamera(Ref<Camera> camera);
    // Distance of a screen-space-camera canvas in front of its camera, world units; 100 by default.
    float planeDistance() const { return m_planeDistance; }
    void setPlaneDistance(float distance);
    bool pixelPerfect() const { return m_pixelPerfect; }
    void setPixelPerfect(bool on) { m_pixelPerfect = on; }
    // A nested canvas with override sorting orders its subtree by its own sorting order.
    bool overrideSorting() const { return m_overrideSorting; }
    void setOverrideSorting(bool on) { m_overrideSorting = on; }
    // Higher draws in front; 0 by default.
    int32_t sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int32_t order) { m_sortingOrder = order; }
    // Pixels per canvas unit: a root's comes from its canvas scaler when it has an enabled one,
    // else the value set (1 by default); a nested canvas has its root's.
    float scaleFactor() const;
    // Sets the factor used without a scaler; non-positive or non-finite values are refused.
    void setScaleFactor(float factor);

    // True when no canvas stands above this one.
    bool isRootCanvas() const;
    // The top-most canvas of this one's chain (itself for a root).
    Canvas& rootCanvas();
    // The sorting order that applies to this canvas's subtree (its own, or the nearest
    // overriding or root canvas's above it).
    int32_t effectiveSortingOrder() const;
    // The canvas's own rectangle transform, or nullptr when the object has a plain transform.
    RectTransform* rectTransform() const;

    // Engine side: fits a root screen-space canvas to the screen (no effect on others).
    void fitToScreen();
    // The nearest canvas on this object or above it, or nullptr.
    static Canvas* nearest(const SceneObject& object);

    void onAwake() override;
    void onDestroy() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_renderCamera;
    float m_planeDistance = 100.0f;
    bool m_pixelPerfect = false;
    bool m_overrideSorting = false;
    int32_t m_sortingOrder = 0;
    float m_scaleFactor = 1.0f;
};

}  // namespace engine

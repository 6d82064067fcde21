#pragma once
// A camera looking along its transform's forward axis (+z unrotated), orthographic by default:
// it sees orthographicSize world units above and below its centre and aspect() times that to
// either side. Converts points between world, viewport (0..1 over the camera's rectangle, z the
// distance in front of the camera) and screen space (pixels, origin at the bottom left).
// In the render phase a camera hands its image through the image effects on its own object
// (their onRenderImage hooks, in component order) to the screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LentVector.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A half-line from origin along a unit direction.
struct CameraRay {
    Vector3 origin;
    Vector3 direction;
    Vector3 point(float distance) const { return origin + direction * distance; }
};

// What a camera sees at one moment, taken once so that many tests against it stay cheap.
struct CameraViewVolume {
    Vector3 position;
    Quaternion inverseRotation;
    bool orthographic = true;
    float halfHeight = 5.0f;  // orthographic: the size; perspective: tan(fov / 2)
    float aspect = 1.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    // True when a sphere lies at least partly inside the volume (touching counts).
    bool seesSphere(Vector3 center, float radius) const;
};

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    bool orthographic() const { return m_orthographic; }
    void setOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the visible height in world units (orthographic); 5 by default.
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size; }
    // Vertical field of view in degrees (perspective); 60 by default.
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }
    // Width over height: from the screen and the camera's rectangle unless set.
    float aspect() const;
    void setAspect(float aspect) { m_aspect = aspect; }
    // Back to the aspect of the screen.
    void resetAspect() { m_aspect = 0.0f; }
    float nearClipPlane() const { return m_near; }
    void setNearClipPlane(float d) { m_near = d; }
    float farClipPlane() const { return m_far; }
    void setFarClipPlane(float d) { m_far = d; }
    Color backgroundColor() const { return m_background; }
    void setBackgroundColor(Color c) { m_background = c; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void setClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    // Layers drawn, one bit per layer; every layer (-1) by default.
    int32_t cullingMask() const { return m_cullingMask; }
    void setCullingMask(int32_t mask) { m_cullingMask = mask; }
    // Render order among cameras: lower first; -1 by default.
    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }
    // The part of the screen drawn to, in 0..1 (the whole screen by default).
    Rect rect() const { return m_rect; }
    void setRect(Rect r) { m_rect = r; }
    // Size of that part in pixels (at least 1).
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;
    Rect pixelRect() const;

    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    // The ray from the near plane through a screen point, along the camera's view.
    CameraRay screenPointToRay(Vector3 screen) const;
    CameraRay viewportPointToRay(Vector3 viewport) const;
    // Converts a world point into the camera's view space (x right, y up, z forward).
    Vector3 worldToCameraPoint(Vector3 world) const;
    // Half the visible width and height at a distance in front of the camera.
    Vector2 halfExtentsAt(float distance) const;
    // The world-space rectangle (x, y) seen at the camera's position, for unrotated cameras.
    Rect worldViewRect() const;
    // The view volume as it is now.
    CameraViewVolume viewVolume() const;
    // True when a sphere lies at least partly inside the view volume.
    bool seesSphere(Vector3 center, float radius) const { return viewVolume().seesSphere(center, radius); }

    // The first active and enabled camera whose object is tagged "MainCamera"; empty when none.
    static Ref<Camera> main();
    // Active and enabled cameras in creation order.
    static std::vector<Ref<Camera>> allCameras();
    static int32_t allCamerasCount();
    // Every live camera (raw, within a call), in creation order.
    static const std::vector<Camera*>& registry();

    // The camera's own image before the effects (re-made when the pixel size changes).
    RenderTexture* frameTarget();
    // Render phase: passes the image through the effects on this object to the screen.
    void renderImageEffects();

    void onEnable() override;

private:
    bool m_orthographic = true;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_aspect = 0.0f;  // 0: from the screen
    float m_near = 0.3f;
    float m_far = 1000.0f;
    Color m_background{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    int32_t m_cullingMask = -1;
    float m_depth = -1.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::unique_ptr<RenderTexture> m_frameTarget;
    std::vector<Ref<Behaviour>> m_effectsHome;
};

}  // namespace engine

/*
 * Converts points between world, viewport and screen, tests spheres against the view, keeps the
 * list of live cameras and runs a camera's image effects. The conversions are chained: screen to
 * viewport uses pixelRect(), viewport to world uses halfExtentsAt() and the transform, and the
 * rays build on both. Constructor and destructor maintain the shared list that main(),
 * allCameras() and registry() read. renderImageEffects() passes the frame target from effect to
 * effect through temporary textures.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPass.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// A function-local static is created on first use, so a camera constructed during static
// initialization finds the list ready.
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}

// A pixel count from a fraction of the screen: at least 1, range-checked before converting.
int32_t pixels(float fraction, int32_t screen) {
    // Rounds to the nearest pixel, halves upwards: 0.5 of 1081 is 540.5 and gives 541.
    const float v = std::round(fraction * static_cast<float>(screen));
    // Written as a negated comparison so that NaN also ends up as 1.
    if (!(v >= 1.0f)) return 1;
    // As a float this literal is 2147483648, the first value an int32_t cannot hold, so the
    // comparison must include equality.
    if (v >= 2147483647.0f) return 2147483647;
    return static_cast<int32_t>(v);
}
}  // namespace

// attach() is called here and again from onEnable(), so it has to tolerate repeated calls.
Camera::Camera() {
    cameras().push_back(this);
    RenderPass::attach();
}

// The list holds raw pointers, so the entry must go before the object does. Erasing keeps the
// others in creation order.
Camera::~Camera() { std::erase(cameras(), this); }

void Camera::onEnable() { RenderPass::attach(); }

// A value of 0 or less counts as not set. The height is at least 1 pixel, so the division is
// defined: half the width of a 1920 x 1080 screen gives 960 / 1080, about 0.89.
float Camera::aspect() const {
    if (m_aspect > 0.0f) return m_aspect;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int32_t Camera::pixelWidth() const { return pixels(m_rect.width, Screen::width()); }
int32_t Camera::pixelHeight() const { return pixels(m_rect.height, Screen::height()); }

// Only the size is rounded and kept at 1 or more; the corner may lie between pixels.
// screenToViewportPoint relies on the size not being 0.
Rect Camera::pixelRect() const {
    return {m_rect.x * static_cast<float>(Screen::width()), m_rect.y * static_cast<float>(Screen::height()),
            static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
}

// An orthographic view has the same extents at every distance. In perspective they grow with it:
// 60 degrees at distance 10 gives a half height of 10 * tan(30°), about 5.77.
Vector2 Camera::halfExtentsAt(float distance) const {
    const float h =
        m_orthographic ? m_orthographicSize : distance * std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {h * aspect(), h};
}

// Undoes the position first, then the rotation. The transform's scale plays no part.
Vector3 Camera::worldToCameraPoint(Vector3 world) const {
    return Quaternion::inverse(transform().rotation()) * (world - transform().position());
}

// The centre of the view is 0.5: with orthographic size 5 and aspect 2, a point 5 units to the
// right gets x = 5 / 20 + 0.5 = 0.75. Check z before using x and y, since it is negative behind
// the camera, where a perspective view mirrors them.
Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Vector3 local = worldToCameraPoint(world);
    const Vector2 half = halfExtentsAt(local.z);
    return {local.x / (2.0f * half.x) + 0.5f, local.y / (2.0f * half.y) + 0.5f, local.z};
}

// Inverse of worldToViewportPoint. The input's z is the distance in front of the camera and, in
// perspective, also decides how far x and y reach.
Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = halfExtentsAt(viewport.z);
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    const Rect px = pixelRect();
    return {px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    const Rect px = pixelRect();
    return {(screen.x - px.x) / px.width, (screen.y - px.y) / px.height, screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

// The input's z is ignored. Orthographic rays are parallel; a perspective ray runs through the
// same viewport position on the near and the far plane, so those two distances must differ.
CameraRay Camera::viewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = viewportToWorldPoint({viewport.x, viewport.y, m_near});
    if (m_orthographic) return {nearPoint, transform().forward()};
    const Vector3 farPoint = viewportToWorldPoint({viewport.x, viewport.y, m_far});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

CameraRay Camera::screenPointToRay(Vector3 screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

// Ignores the rotation. For a perspective camera this is the rectangle at the near plane, the
// narrowest part of the view.
Rect Camera::worldViewRect() const {
    const Vector2 half = halfExtentsAt(m_near);
    const Vector3 c = transform().position();
    return {c.x - half.x, c.y - half.y, 2.0f * half.x, 2.0f * half.y};
}

CameraViewVolume Camera::viewVolume() const {
    CameraViewVolume v;
    v.position = transform().position();
    v.inverseRotation = Quaternion::inverse(transform().rotation());
    v.orthographic = m_orthographic;
    // In perspective this is the half height at distance 1; seesSphere multiplies it by the depth.
    v.halfHeight = m_orthographic ? m_orthographicSize : std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
    v.aspect = aspect();
    v.nearClip = m_near;
    v.farClip = m_far;
    return v;
}

bool CameraViewVolume::seesSphere(Vector3 center, float radius) const {
    // Distance from the centre to the view box (at the sphere's depth for a perspective view).
    const Vector3 p = inverseRotation * (center - position);
    // The depth is clamped so that a centre before the near or beyond the far plane is measured
    // against the extents of that plane.
    const float h = orthographic ? halfHeight : halfHeight * Mathf::clamp(p.z, nearClip, farClip);
    // Each axis contributes only what lies outside the view, 0 when inside. Orthographic with half
    // height 5 and aspect 2, a centre at x = 11 is 1 outside, so a radius of 1 just touches and
    // counts.
    const float dx = std::fmax(std::fabs(p.x) - h * aspect, 0.0f);
    const float dy = std::fmax(std::fabs(p.y) - h, 0.0f);
    const float dz = p.z < nearClip ? nearClip - p.z : (p.z > farClip ? p.z - farClip : 0.0f);
    return dx * dx + dy * dy + dz * dz <= radius * radius;
}

Ref<Camera> Camera::main() {
    // The list is in creation order, so the oldest match wins; a disabled one is passed over, not
    // returned.
    for (Camera* c : cameras())
        if (c->isActiveAndEnabled() && c->compareTag("MainCamera")) return Ref<Camera>(c);
    return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> out;
    for (Camera* c : cameras())
        if (c->isActiveAndEnabled()) out.emplace_back(c);
    return out;
}

// Builds the whole list just to count it, so avoid calling it in a tight loop.
int32_t Camera::allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }

// This is the live list, including disabled cameras; creating or destroying a camera while
// iterating over it invalidates the iteration.
const std::vector<Camera*>& Camera::registry() { return cameras(); }

// Made on first use. A change of size destroys the old texture, so callers must not keep the
// pointer from one frame to the next.
RenderTexture* Camera::frameTarget() {
    const int32_t w = pixelWidth(), h = pixelHeight();
    if (!m_frameTarget || m_frameTarget->width() != w || m_frameTarget->height() != h) {
        m_frameTarget = std::make_unique<RenderTexture>(w, h, 24);
        m_frameTarget->setName("CameraTarget " + name());
    }
    return m_frameTarget.get();
}

void Camera::renderImageEffects() {
    // The effects are the other active and enabled behaviours of this object, in component
    // order. A behaviour that copies nothing into its destination is passed over: the next one
    // gets the same source. The last one draws to the screen; when it did not, the camera
    // copies the latest image there itself.
    LentVector<Ref<Behaviour>> effects(m_effectsHome);
    // The effects are gathered before any hook runs, so a hook that alters the object's components
    // does not disturb the loop that calls them.
    for (std::size_t i = 0; i < sceneObject().componentCount(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(&sceneObject().componentAt(i));
        if (b && b != this && !dynamic_cast<Camera*>(b) && b->isActiveAndEnabled()) effects->emplace_back(b);
    }
    // Returns before frameTarget(), so this method makes no texture for a camera without effects.
    if (effects.empty()) return;
    RenderTexture* frame = frameTarget();
    const int32_t w = frame->width(), h = frame->height();
    RenderTexture* current = frame;
    bool screenWritten = false;
    for (std::size_t j = 0; j < effects.size(); ++j) {
        Behaviour* b = effects[j].get();
        // Checked again because an earlier hook may have destroyed or disabled this effect.
        if (!b || !b->isActiveAndEnabled()) continue;
        // Decided by position alone. If the last effect is skipped by the check above,
        // screenWritten stays false and the copy after the loop takes over.
        const bool last = j + 1 == effects.size();
        RenderTexture* dst = last ? nullptr : RenderTexture::getTemporary(w, h);
        // The write count before and after the hook tells whether it drew anything.
        const uint64_t before = dst ? dst->writeCount() : Graphics::screenWriteCount();
        guarded([&] { b->onRenderImage(current, dst); });
        const bool wrote = (dst ? dst->writeCount() : Graphics::screenWriteCount()) != before;
        if (!dst) {
            screenWritten = wrote;
        } else if (wrote) {
            // `current` is either the camera's own frame, which is never released here, or the one
            // temporary holding the latest image. With effects A, B, C where B draws nothing, A's
            // texture stays current, B's goes back at once and C gets A's image.
            if (current != frame) RenderTexture::releaseTemporary(current);
            current = dst;
        } else {
            RenderTexture::releaseTemporary(dst);
        }
    }
    if (!screenWritten && current != frame) Graphics::blit(current, nullptr);
    // The last temporary is released only after the copy to the screen has read it.
    if (current != frame) RenderTexture::releaseTemporary(current);
}

}  // namespace engine

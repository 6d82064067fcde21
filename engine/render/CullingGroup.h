#pragma once
// Tells its owner when bounding spheres enter or leave a camera's view. The spheres live in the
// owner's array, held by pointer, so the owner moves them by writing the centres each frame.
// The group evaluates in the render phase: every sphere starts invisible, and the listener
// hears only of changes (index, now visible or not).
//
// A plain object owned by its user; dispose() (or destruction) ends its evaluation.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {

struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;

    constexpr BoundingSphere() = default;
    constexpr BoundingSphere(Vector3 p, float r) : position(p), radius(r) {}
};

struct CullingGroupEvent {
    int32_t index = 0;
    bool isVisible = false;
    bool wasVisible = false;

    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

class CullingGroup {
public:
    using StateChanged = std::function<void(const CullingGroupEvent&)>;

    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    // The camera whose view decides visibility; without a live, active and enabled camera the
    // group does not evaluate (states stay as they are).
    Ref<Camera> targetCamera() const { return m_camera; }
    void setTargetCamera(Ref<Camera> camera) { m_camera = camera; }
    // Kept for distance queries of the owner; visibility does not depend on it.
    Ref<Transform> distanceReferencePoint() const { return m_reference; }
    void setDistanceReferencePoint(Ref<Transform> reference) { m_reference = reference; }

    // Uses the owner's array (which must outlive its use here or be replaced); the count becomes
    // the array's size. Every sphere starts invisible again.
    void setBoundingSpheres(std::span<BoundingSphere> spheres);
    // How many of the array's spheres take part, clamped to the array's size (with an error).
    void setBoundingSphereCount(int32_t count);
    int32_t boundingSphereCount() const { return m_count; }

    // Called once per sphere whose visibility changed, in index order, in the render phase.
    void setOnStateChanged(StateChanged listener) { m_listener = std::move(listener); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Visibility of sphere i at the last evaluation; out of range logs an error and gives false.
    bool isVisible(int32_t index) const;
    // Ends evaluation and forgets the spheres and the listener; harmless twice.
    void dispose();
    bool isDisposed() const { return m_disposed; }

    // Render phase: tests every sphere against the camera and reports changes.
    void evaluate();
    // Live groups in creation order (raw, within a call).
    static const std::vector<CullingGroup*>& all();

private:
    Ref<Camera> m_camera;
    Ref<Transform> m_reference;
    std::span<BoundingSphere> m_spheres;
    int32_t m_count = 0;
    std::vector<uint8_t> m_visible;  // one entry per sphere of the array
    StateChanged m_listener;
    bool m_enabled = true;
    bool m_disposed = false;
    // Read by evaluate after each callback: the listener may destroy this group.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace engine

/*
 * Registers each group in one shared list and, on evaluate(), walks the first m_count spheres,
 * compares the camera's answer with the flag kept in m_visible and calls the listener where the
 * two differ. m_visible is sized with the array, not with the count, so lowering and raising the
 * count needs no reallocation. The listener runs in the middle of the walk and may change or
 * destroy the group, so the loop reads its state afresh after each call.
 */
#include "engine/render/CullingGroup.h"

#include <algorithm>
#include <string>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPass.h"

namespace engine {

namespace {
std::vector<CullingGroup*>& groups() {
    static std::vector<CullingGroup*> list;
    return list;
}
}  // namespace

CullingGroup::CullingGroup() {
    groups().push_back(this);
    RenderPass::attach();
}

CullingGroup::~CullingGroup() {
    *m_alive = false;
    std::erase(groups(), this);
}

const std::vector<CullingGroup*>& CullingGroup::all() { return groups(); }

void CullingGroup::setBoundingSpheres(std::span<BoundingSphere> spheres) {
    m_spheres = spheres;
    m_visible.assign(spheres.size(), 0);
    // The count is an int32_t, so a larger array is capped at INT32_MAX spheres.
    m_count = static_cast<int32_t>(std::min<std::size_t>(spheres.size(), INT32_MAX));
}

void CullingGroup::setBoundingSphereCount(int32_t count) {
    const auto capacity = static_cast<int32_t>(std::min<std::size_t>(m_spheres.size(), INT32_MAX));
    if (count < 0 || count > capacity) {
        Log::error("CullingGroup::setBoundingSphereCount: " + std::to_string(count) + " is outside 0.." +
                   std::to_string(capacity));
        count = std::clamp(count, 0, capacity);
    }
    // Spheres leaving the group forget their state, so they start invisible when they return.
    for (int32_t i = count; i < m_count; ++i) m_visible[static_cast<std::size_t>(i)] = 0;
    // Going from 8 to 5 clears flags 5, 6 and 7. Going up skips the loop, as the entries past the
    // old count are already 0.
    m_count = count;
}

bool CullingGroup::isVisible(int32_t index) const {
    if (index < 0 || index >= m_count) {
        Log::error("CullingGroup::isVisible: index " + std::to_string(index) + " out of range");
        return false;
    }
    return m_visible[static_cast<std::size_t>(index)] != 0;
}

void CullingGroup::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_listener = nullptr;
    m_spheres = {};
    m_visible.clear();
    m_count = 0;
    // The destructor erases again, which finds nothing the second time.
    std::erase(groups(), this);
}

void CullingGroup::evaluate() {
    if (m_disposed || !m_enabled) return;
    Camera* camera = m_camera.get();
    if (!camera || !camera->isActiveAndEnabled()) return;
    CameraViewVolume view = camera->viewVolume();
    const std::shared_ptr<bool> alive = m_alive;
    // The listener may change the count or the array; re-check the bounds at every step.
    for (int32_t i = 0; i < m_count && static_cast<std::size_t>(i) < m_spheres.size(); ++i) {
        const BoundingSphere& s = m_spheres[static_cast<std::size_t>(i)];
        const bool now = view.seesSphere(s.position, s.radius);
        uint8_t& was = m_visible[static_cast<std::size_t>(i)];
        if (now == (was != 0)) continue;
        // Stored before the call, so isVisible() inside the listener gives the new state, and
        // because the reference may dangle once the listener has replaced the array. Without a
        // listener the change is still recorded, so one set later does not hear of it.
        was = now ? 1 : 0;
        if (!m_listener) continue;
        const CullingGroupEvent ev{i, now, !now};
        StateChanged listener = m_listener;  // a copy: the listener may replace itself
        guarded([&] { listener(ev); });
        // The local shared_ptr keeps the flag readable after the group is destroyed. It must be
        // tested first, since m_disposed is a member of the group.
        if (!*alive || m_disposed) return;
        // The listener may have moved or removed the camera.
        camera = m_camera.get();
        if (!camera) return;
        view = camera->viewVolume();
    }
}

}  // namespace engine

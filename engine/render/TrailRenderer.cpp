/*
 * Records where a moving object has been as a list of timed points, oldest first. Each renderer
 * lists itself in a shared registry for its lifetime, and sample ages the trail before adding to
 * it.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderPass.h"

namespace engine {

namespace {
std::vector<TrailRenderer*>& registry() {
    static std::vector<TrailRenderer*> r;
    return r;
}
}  // namespace

TrailRenderer::TrailRenderer() {
    registry().push_back(this);
    RenderPass::attach();
}

TrailRenderer::~TrailRenderer() { std::erase(registry(), this); }

const std::vector<TrailRenderer*>& TrailRenderer::all() { return registry(); }

Vector3 TrailRenderer::getPosition(int32_t index) const {
    if (index < 0 || index >= positionCount()) {
        Log::error("TrailRenderer.GetPosition index " + std::to_string(index) + " out of bounds");
        return Vector3::zero();
    }
    return m_points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::sample() {
    const double now = Time::time();
    // Ageing comes before the emitting check, so a stopped or disabled trail still fades out when
    // sampled.
    std::erase_if(m_points, [&](const Point& p) { return now - p.born > static_cast<double>(m_time); });
    if (!m_emitting || !isActiveAndEnabled()) return;
    const Vector3 here = transform().position();
    // An empty trail takes a point at once, so an object at rest regains one after its last
    // expires.
    if (m_points.empty() || Vector3::distance(m_points.back().position, here) >= m_minVertexDistance)
        m_points.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
    if (m_points.empty()) return Renderer::bounds();
    Bounds b(m_points.front().position, Vector3::zero());
    for (const Point& p : m_points) b.encapsulate(p.position);
    // Widths 1 and 3 with multiplier 0.5 expand the box by 1.5.
    b.expand(std::fmax(std::fabs(m_startWidth), std::fabs(m_endWidth)) * std::fabs(m_widthMultiplier));
    return b;
}

}  // namespace engine

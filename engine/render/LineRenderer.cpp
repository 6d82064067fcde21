/*
 * Stores the line's points and derives world positions and a bounding box from them. The size of
 * m_positions is the position count, and only setPositionCount() changes it, so it has to be
 * called before points are written.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::setPositionCount(int32_t count) {
    if (count < 0) {
        Log::error("LineRenderer: positionCount must not be negative (" + std::to_string(count) + ")");
        count = 0;
    }
    // Points below the new count keep their values; those beyond it are dropped.
    m_positions.resize(static_cast<std::size_t>(count));
}

bool LineRenderer::checkIndex(int32_t index, const char* operation) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::error(std::string("LineRenderer.") + operation + " index " + std::to_string(index) +
               " out of bounds (positionCount " + std::to_string(positionCount()) + ")");
    return false;
}

void LineRenderer::setPosition(int32_t index, Vector3 position) {
    if (checkIndex(index, "SetPosition")) m_positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::getPosition(int32_t index) const {
    return checkIndex(index, "GetPosition") ? m_positions[static_cast<std::size_t>(index)] : Vector3::zero();
}

int32_t LineRenderer::setPositions(std::span<const Vector3> positions) {
    const std::size_t n = std::min(positions.size(), m_positions.size());
    // Never grows the list: 5 points given to a line of 3 copy the first 3 and return 3.
    std::copy_n(positions.begin(), n, m_positions.begin());
    return static_cast<int32_t>(n);
}

int32_t LineRenderer::getPositions(std::span<Vector3> out) const {
    const std::size_t n = std::min(out.size(), m_positions.size());
    std::copy_n(m_positions.begin(), n, out.begin());
    return static_cast<int32_t>(n);
}

Vector3 LineRenderer::worldPosition(int32_t index) const {
    const Vector3 p = getPosition(index);
    return m_useWorldSpace ? p : transform().transformPoint(p);
}

Bounds LineRenderer::bounds() const {
    // Without points worldPosition(0) would log an error, so the base class box is used.
    if (m_positions.empty()) return Renderer::bounds();
    // Starts at the first point, not at the origin, which would otherwise always be inside the
    // box.
    Bounds b(worldPosition(0), Vector3::zero());
    for (int32_t i = 1; i < positionCount(); ++i) b.encapsulate(worldPosition(i));
    // Absolute values keep a negative width from shrinking the box. Widths 0.2 and 0.5 with
    // multiplier 2 pass 0.5 * 2 = 1.
    b.expand(std::fmax(std::fabs(m_startWidth), std::fabs(m_endWidth)) * std::fabs(m_widthMultiplier));
    return b;
}

}  // namespace engine

/*
 * Builds a table of cumulative lengths once, in the constructor, and uses it to turn a fraction of
 * the length into a curve parameter. The parameter's whole part picks the segment and the rest the
 * place within it. The same evaluation fills the table and answers queries, so the two agree.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

Path::Path(std::vector<Vector3> points, PathType type)
    : m_points(std::move(points)), m_curved(type == PathType::CatmullRom) {
    // With no point, size() - 1 would wrap round and front() would be invalid.
    if (m_points.empty()) m_points.push_back(Vector3::zero());
    const std::size_t segments = m_points.size() - 1;
    const int perSegment = m_curved ? kSamplesPerSegment : 1;
    m_step = 1.0 / perSegment;
    // One entry per sample plus the leading 0: three points on a curve give 2 * 16 + 1 = 33.
    m_cumulative.assign(segments * perSegment + 1, 0.0);
    Vector3 previous = m_points.front();
    for (std::size_t i = 1; i < m_cumulative.size(); ++i) {
        const Vector3 p = pointAtParameter(static_cast<double>(i) * m_step);
        m_cumulative[i] = m_cumulative[i - 1] + Vector3::distance(previous, p);
        previous = p;
    }
    m_length = static_cast<float>(m_cumulative.back());
}

Vector3 Path::pointAtParameter(double u) const {
    const std::size_t segments = m_points.size() - 1;
    if (segments == 0 || u <= 0.0) return m_points.front();
    // Also keeps m_points[i + 1] below within the vector.
    if (u >= static_cast<double>(segments)) return m_points.back();
    const auto i = static_cast<std::size_t>(u);
    const float t = static_cast<float>(u - static_cast<double>(i));
    const Vector3 p1 = m_points[i];
    const Vector3 p2 = m_points[i + 1];
    if (!m_curved) return p1 * (1.0f - t) + p2 * t;
    const Vector3 p0 = i > 0 ? m_points[i - 1] : p1;
    const Vector3 p3 = i + 2 < m_points.size() ? m_points[i + 2] : p2;
    return catmullRom(p0, p1, p2, p3, t);
}

Vector3 Path::pointAt(float fraction) const {
    if (!(fraction > 0.0f) || m_length <= 0.0f) return m_points.front();
    if (fraction >= 1.0f) return m_points.back();
    const double target = static_cast<double>(fraction) * m_cumulative.back();
    // First table entry at or past the distance; interpolate the parameter within the sample.
    const auto it = std::lower_bound(m_cumulative.begin(), m_cumulative.end(), target);
    // At least 1, so that hi - 1 is valid. For cumulative lengths 0, 3, 4 and fraction 0.5, the
    // target is 2, hi is 1 and the parameter is 2/3.
    const std::size_t hi = std::clamp<std::size_t>(static_cast<std::size_t>(it - m_cumulative.begin()), 1,
                                                   m_cumulative.size() - 1);
    const double a = m_cumulative[hi - 1];
    const double b = m_cumulative[hi];
    // Coincident points give a sample of zero length, which must not be divided by.
    const double local = b > a ? (target - a) / (b - a) : 0.0;
    return pointAtParameter((static_cast<double>(hi - 1) + local) * m_step);
}

}  // namespace engine

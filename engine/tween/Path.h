#pragma once
// A path through points, straight between them (Linear) or on a uniform Catmull-Rom spline that
// passes through every point (the end points are doubled as their outer control points). Points
// are found by the fraction of the path's length, so a tween along it moves at constant speed.

#include <cstddef>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

// How a path runs through its points.
enum class PathType { Linear, CatmullRom };
// Whether path points are world positions or local to the target's parent.
enum class PathSpace { World, Local };

class Path {
public:
    Path() = default;
    // The path through points (at least one; none gives a path standing at the origin).
    Path(std::vector<Vector3> points, PathType type);

    // The point at this fraction of the length: 0 the first point, 1 the last (exactly);
    // fractions outside [0, 1] are clamped.
    Vector3 pointAt(float fraction) const;
    // Length along the path (sampled for Catmull-Rom).
    float length() const { return m_length; }
    const std::vector<Vector3>& points() const { return m_points; }

    // Samples per Catmull-Rom segment for the length table.
    static constexpr int kSamplesPerSegment = 16;

private:
    // Point at parameter u in [0, segments]: segment floor(u), local u - floor(u).
    Vector3 pointAtParameter(double u) const;

    std::vector<Vector3> m_points;
    bool m_curved = false;
    // Length table: cumulative length at parameters 0, 1/S, 2/S, ... (S samples per segment).
    std::vector<double> m_cumulative;
    double m_step = 1.0;  // parameter between two table entries
    float m_length = 0.0f;
};

}  // namespace engine

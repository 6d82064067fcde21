#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Zelkor {

// Small vector tests in single precision; "ground plane" means x and z, y ignored.
class MathHelper {
public:
    // Tolerance of the near-equality tests.
    static constexpr float kTolerance = 0.000001f;

    // Point of the quadratic curve p0-p1-p2 at t (clamped to 0..1).
    static engine::Vector3 bezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
    // Squared ground-plane distance of a and b.
    static float VectorSqrMagnitude(engine::Vector3 a, engine::Vector3 b);
    // Squared ground-plane length of a.
    static float VectorSqrMagnitude(engine::Vector3 a);
    // Whether segments a1-a2 and b1-b2 cross in the ground plane (end points touching do not). On
    // a crossing dist is the distance from a1 along a1-a2 and intersectPoint the point; parallel
    // or degenerate segments count as crossing with dist 0 and the point left as it was.
    static bool LineIntersection(engine::Vector3 a1, engine::Vector3 a2, engine::Vector3 b1,
                                 engine::Vector3 b2, float& dist, engine::Vector3& intersectPoint);
    // |b - a| <= 0.000001.
    static bool isEqual(float a, float b);
    static bool equal(float a, float b) { return isEqual(a, b); }
    // |v| <= 0.000001.
    static bool isZero(float v);
    static bool zero(float a) { return isZero(a); }
    // |x2 - x1| + |z2 - z1|.
    static float absSub(float x1, float z1, float x2, float z2);
    // Rotation about z by the angle in degrees from (1, 0) to targetDir, negative below the x axis.
    static engine::Quaternion getTargetRotation(engine::Vector2 targetDir);
    // Whether position lies within radius of center (all three axes; the rim counts).
    static bool isIn(engine::Vector3 position, engine::Vector3 center, float radius);
    // (cos radian, sin radian).
    static engine::Vector2 radianToVector2(float radian);
    // The unit vector at degree degrees from the x axis.
    static engine::Vector2 degreeToVector2(float degree);
};

}  // namespace Zelkor

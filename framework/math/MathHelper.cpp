/*
 * Stateless geometry helpers that do not share one plane. The squared lengths and the segment
 * crossing test work in XZ and ignore height, getTargetRotation turns within XY, and isIn measures
 * on all three axes.
 */
#include "framework/math/MathHelper.h"

#include <cmath>

#include "framework/math/HelperTrajectory.h"

namespace Zelkor {

engine::Vector3 MathHelper::bezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2) {
    // The curve is pulled towards p1 without reaching it: values 0, 10, 0 at t 0.5 give 5.
    return engine::Vector3::lerp(engine::Vector3::lerp(p0, p1, t), engine::Vector3::lerp(p1, p2, t), t);
}

float MathHelper::VectorSqrMagnitude(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float MathHelper::VectorSqrMagnitude(engine::Vector3 a) { return a.x * a.x + a.z * a.z; }

bool MathHelper::LineIntersection(engine::Vector3 a1, engine::Vector3 a2, engine::Vector3 b1,
                                  engine::Vector3 b2, float& dist, engine::Vector3& intersectPoint) {
    const float dAx = a2.x - a1.x;
    const float dAz = a2.z - a1.z;
    const float dBx = b2.x - b1.x;
    const float dBz = b2.z - b1.z;
    const float den = dAx * dBz - dAz * dBx;
    if (den == 0.0f) {
        dist = 0.0f;
        return true;
    }
    const float p = a1.z - b1.z;
    const float q = a1.x - b1.x;
    const float u = (dAx * p - dAz * q) / den;
    // Both bounds are exclusive, so segments that merely touch at an end do not cross. The negated
    // form also rejects NaN.
    if (!(u > 0.0f && u < 1.0f)) {
        dist = 0.0f;
        return false;
    }
    const float t = (p * dBx - q * dBz) / den;
    if (!(t > 0.0f && t < 1.0f)) {
        dist = 0.0f;
        return false;
    }
    // t is the fraction along a1 to a2, so height comes from segment a alone. For a from (0,0,0)
    // to (4,0,0) and b from (1,0,-1) to (1,0,1), den is 8, t is 2 / 8 = 0.25 and dist is 1.
    dist = t * engine::Vector3::distance(a1, a2);
    intersectPoint = a1 + (a2 - a1) * t;
    return true;
}

bool MathHelper::isEqual(float a, float b) { return std::fabs(b - a) <= kTolerance; }

bool MathHelper::isZero(float v) { return std::fabs(v) <= kTolerance; }

float MathHelper::absSub(float x1, float z1, float x2, float z2) {
    // Sum of the axis distances, not the straight line: (0,0) to (3,4) gives 7.
    return std::fabs(x2 - x1) + std::fabs(z2 - z1);
}

engine::Quaternion MathHelper::getTargetRotation(engine::Vector2 targetDir) {
    const engine::Vector3 from(1.0f, 0.0f, 0.0f);
    const engine::Vector3 to(targetDir.x, targetDir.y, 0.0f);
    float angle = engine::Vector3::angle(from, to);
    // The angle itself does not tell up from down, so y supplies the sign: (0,-1) turns 90 into
    // -90.
    if (targetDir.y < 0.0f) angle = -angle;
    return engine::Quaternion::euler(0.0f, 0.0f, angle);
}

bool MathHelper::isIn(engine::Vector3 position, engine::Vector3 center, float radius) {
    // Comparing squares avoids the root; a point exactly on the radius counts as inside.
    return (position - center).sqrMagnitude() <= radius * radius;
}

engine::Vector2 MathHelper::radianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

engine::Vector2 MathHelper::degreeToVector2(float degree) {
    return radianToVector2(degree * HelperTrajectory::kDeg2Rad);
}

}  // namespace Zelkor

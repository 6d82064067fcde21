/*
 * Solves drag-free launch problems in closed form and samples the resulting flight path. The
 * solvers take gravity's magnitude as a pull along negative y, while the path uses its signed y
 * component, so the two agree when gravity points straight down. Only GetTrajectoryPath writes
 * shared state.
 */
#include "framework/math/HelperTrajectory.h"

#include <cmath>

#include "engine/physics/Physics.h"

namespace Zelkor {

engine::Vector3 HelperTrajectory::gravity() { return engine::Physics::gravity(); }

engine::Vector3 HelperTrajectory::GetVelocityWithAngleAndTarget(const engine::Transform& initialTransform,
                                                                engine::Vector3 destinationPos, float angle) {
    const float g = gravity().magnitude();
    const engine::Vector3 position = initialTransform.position();
    engine::Vector3 flat = destinationPos - position;
    const float h = destinationPos.y - position.y;
    flat.y = 0.0f;
    const float d = flat.magnitude();
    const float t = std::tan(angle * kDeg2Rad);
    // The flight equation solved for speed. With g 10, d 10, h 0 and 45 degrees, t is 1 and s is
    // sqrt(100 * 5 * 2 / 10) = 10. The line at that angle must pass above the target (d * t > h)
    // for a finite speed.
    const float s = std::sqrt(d * d * (g * 0.5f) * (t * t + 1.0f) / (d * t - h));
    // The angle sets the speed only, so the transform must already face the target and be pitched
    // to that angle.
    return initialTransform.forward() * s;
}

float HelperTrajectory::GetAngle(float initialVelocity, engine::Vector3 initialPosition,
                                 engine::Vector3 targetPosition, bool useHighAngle) {
    const float g = gravity().magnitude();
    const float k = initialVelocity * initialVelocity;
    engine::Vector3 flat = targetPosition - initialPosition;
    const float y = flat.y;
    flat.y = 0.0f;
    const float d = flat.magnitude();
    // For speed 10, g 10 and a level target 5 away, root is sqrt(10000 - 2500), about 86.6. The
    // numerators 13.4 and 186.6 over 50 then give 15 and 75 degrees.
    const float root = std::sqrt(k * k - g * (k * (y * 2.0f) + d * d * g));
    const float numerator = useHighAngle ? k + root : k - root;
    return std::atan2(numerator, d * g) * kRad2Deg;
}

float HelperTrajectory::TimeToReachApex(engine::Vector3 initialVelocity, float initialAngle) {
    const float g = gravity().magnitude();
    return initialVelocity.magnitude() * std::sin(initialAngle * kDeg2Rad) / g;
}

float HelperTrajectory::TimeToReachTarget(engine::Vector3 initialVelocity, float launchAngle,
                                          float startingYHeight, float targetYHeight) {
    const float g = gravity().magnitude();
    const float u = initialVelocity.magnitude() * std::sin(launchAngle * kDeg2Rad);
    // Both signs cancel to (u + root) / g, the later of the two crossings. With u 10, g 10 and a
    // start 15 above the target, that is (10 + 20) / 10 = 3 seconds.
    return (-std::sqrt(u * u + (startingYHeight - targetYHeight) * g * 2.0f) - u) / -g;
}

float HelperTrajectory::GetMaxRange(engine::Vector3 initialVelocity, float initialAngle, float startYPos,
                                    float targetYPos) {
    const float g = gravity().magnitude();
    const float s = initialVelocity.magnitude();
    const float u = s * std::sin(initialAngle * kDeg2Rad);
    // Horizontal speed times the flight time, found as in TimeToReachTarget.
    return s * std::cos(initialAngle * kDeg2Rad) / g *
           (u + std::sqrt(u * u + (startYPos - targetYPos) * (g + g)));
}

std::vector<engine::Vector3> HelperTrajectory::GetTrajectoryPath(engine::Vector3 initialVelocity,
                                                                 engine::Vector3 startPos,
                                                                 int32_t numOfPoints, float totalTime) {
    std::vector<engine::Vector3> points;
    if (numOfPoints > 0) points.reserve(static_cast<std::size_t>(numOfPoints));
    const float halfGravityY = gravity().y * 0.5f;
    // The step is taken in floating point; a single point would divide 0 by 0, so it is the start.
    const float last = numOfPoints > 1 ? static_cast<float>(numOfPoints - 1) : 1.0f;
    for (int32_t i = 0; i < numOfPoints; ++i) {
        // Dividing by the number of gaps puts the last point exactly at totalTime: 5 points over 2
        // seconds fall at 0, 0.5, 1, 1.5 and 2.
        const float ti = static_cast<float>(i) / last * totalTime;
        points.push_back(startPos + engine::Vector3(initialVelocity.x * ti,
                                                    initialVelocity.y * ti + ti * ti * halfGravityY,
                                                    initialVelocity.z * ti));
    }
    // Each call replaces the kept list, also with an empty one.
    pathPointsList = points;
    return points;
}

}  // namespace Zelkor

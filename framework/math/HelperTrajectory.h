#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace Zelkor {

// Ballistic launch arithmetic under the physics engine's gravity, all in single precision. Angles are in
// degrees. A target out of reach takes the square root of a negative number: the result is NaN.
class HelperTrajectory {
public:
    // Degrees to radians and back, as the launch arithmetic uses them.
    static constexpr float kDeg2Rad = 0.017453292f;
    static constexpr float kRad2Deg = 57.29578f;

    // The points of the last GetTrajectoryPath.
    static inline std::vector<engine::Vector3> pathPointsList;
    // Declared for callers; nothing reads or writes it.
    static inline float LaunchTime = 0.0f;

    // Launch velocity along the transform's forward that lands on destinationPos when fired at
    // angle degrees above the ground plane.
    static engine::Vector3 GetVelocityWithAngleAndTarget(const engine::Transform& initialTransform,
                                                         engine::Vector3 destinationPos, float angle);
    // Launch angle in degrees for a speed (units per second) to hit targetPosition; the steep
    // solution when useHighAngle.
    static float GetAngle(float initialVelocity, engine::Vector3 initialPosition,
                          engine::Vector3 targetPosition, bool useHighAngle);
    // Seconds until the top of the arc.
    static float TimeToReachApex(engine::Vector3 initialVelocity, float initialAngle);
    // Seconds until the flight comes down to targetYHeight.
    static float TimeToReachTarget(engine::Vector3 initialVelocity, float launchAngle, float startingYHeight,
                                   float targetYHeight);
    // Horizontal distance covered until the flight comes down to targetYPos.
    static float GetMaxRange(engine::Vector3 initialVelocity, float initialAngle, float startYPos,
                             float targetYPos);
    // numOfPoints positions evenly spread in time over totalTime seconds (one point: the start
    // alone, none for zero or fewer); also kept in pathPointsList.
    static std::vector<engine::Vector3> GetTrajectoryPath(engine::Vector3 initialVelocity,
                                                          engine::Vector3 startPos, int32_t numOfPoints,
                                                          float totalTime);

private:
    static engine::Vector3 gravity();
};

}  // namespace Zelkor

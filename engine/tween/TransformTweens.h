#pragma once
// Tween shortcuts on a transform (the target the tweens are killed by is the transform). Each
// reads its start value when the tween starts and returns the handle for further options.

#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class TransformTweens {
public:
    // Local position to `end` over `duration` seconds.
    static Tween localMove(Transform& transform, Vector3 end, float duration);
    // Local y to `endY`; x and z stay as they are at each step.
    static Tween localMoveY(Transform& transform, float endY, float duration);
    // World position to `end`.
    static Tween move(Transform& transform, Vector3 end, float duration);
    // Local rotation about z to `endDegrees`, the short way round from the start angle; the x
    // and y angles stay as they were at the start.
    static Tween localRotateZ(Transform& transform, float endDegrees, float duration);
    // Local scale to `end`.
    static Tween localScale(Transform& transform, Vector3 end, float duration);
    static Tween localScale(Transform& transform, float end, float duration) {
        return localScale(transform, Vector3{end, end, end}, duration);
    }
};

}  // namespace engine

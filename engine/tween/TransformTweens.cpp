#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace engine {

// The lambdas hold the raw transform: a tween reads and writes its value only after checking
// that its target is alive.

Tween TransformTweens::localMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Tweens::to(
        TweenTarget::of(transform), [t] { return t->localPosition(); },
        [t](Vector3 v) { t->setLocalPosition(v); }, end, duration);
}

Tween TransformTweens::localMoveY(Transform& transform, float endY, float duration) {
    Transform* t = &transform;
    return Tweens::to(
        TweenTarget::of(transform), [t] { return t->localPosition().y; },
        [t](float y) {
            Vector3 p = t->localPosition();
            p.y = y;
            t->setLocalPosition(p);
        },
        endY, duration);
}

Tween TransformTweens::move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Tweens::to(
        TweenTarget::of(transform), [t] { return t->position(); }, [t](Vector3 v) { t->setPosition(v); }, end,
        duration);
}

Tween TransformTweens::localRotateZ(Transform& transform, float endDegrees, float duration) {
    Transform* t = &transform;
    // The angle is tweened as a number, so that -0.5 to 0.5 passes through 0 and not round the
    // circle; x and y are taken at the start and kept.
    auto fixed = std::make_shared<Vector3>();
    return Tweens::to(
        TweenTarget::of(transform),
        [t, fixed, endDegrees] {
            *fixed = t->localEulerAngles();
            return endDegrees - Mathf::deltaAngle(fixed->z, endDegrees);
        },
        [t, fixed](float z) {
            t->setLocalEulerAngles({fixed->x, fixed->y, z});
        },
        endDegrees, duration);
}

Tween TransformTweens::localScale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Tweens::to(
        TweenTarget::of(transform), [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); },
        end, duration);
}

}  // namespace engine

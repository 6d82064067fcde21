/*
 * Builds the path when the tween starts and then places the transform on it at each step.
 * TweenCore calls capture() once, before the first apply(), so a restart runs the same path again.
 */
#include "engine/tween/PathTween.h"

#include "engine/core/Transform.h"

namespace engine {

PathTween::PathTween(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                     PathSpace space)
    : TweenCore(TweenTarget::of(transform), duration),
      m_transform(&transform),
      m_waypoints(std::move(waypoints)),
      m_type(type),
      m_space(space) {}

void PathTween::capture() {
    std::vector<Vector3> points;
    points.reserve(m_waypoints.size() + 1);
    // Read in the same space that apply() writes; mixing them would make the transform jump under
    // a moved parent.
    points.push_back(m_space == PathSpace::World ? m_transform->position() : m_transform->localPosition());
    points.insert(points.end(), m_waypoints.begin(), m_waypoints.end());
    m_path = Path(std::move(points), m_type);
}

void PathTween::apply(float easedProgress) {
    const Vector3 p = m_path.pointAt(easedProgress);
    if (m_space == PathSpace::World)
        m_transform->setPosition(p);
    else
        m_transform->setLocalPosition(p);
}

}  // namespace engine

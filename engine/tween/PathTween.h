#pragma once
// A tween that moves a transform along a Path: from where the transform stands at start-up
// through the waypoints, in world space or local to its parent. The eased progress is the
// fraction of the path's length covered (clamped to the path: overshooting eases stop at its ends).

#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/tween/Path.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Transform;

class PathTween final : public TweenCore {
public:
    PathTween(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
              PathSpace space);

    // The path, once the tween has started (before: empty).
    const Path& path() const { return m_path; }

protected:
    void capture() override;
    void apply(float easedProgress) override;

private:
    Transform* m_transform;  // used only after the target's liveness check
    std::vector<Vector3> m_waypoints;
    PathType m_type;
    PathSpace m_space;
    Path m_path;
};

}  // namespace engine

#pragma once
// The tween engine: makes value and path tweens, advances them once a frame in phase 8 (through
// a hook it adds to the current Player when the first tween is made), and kills them by target.
//
// Within phase 8 tweens advance in creation order; a tween made during phase 8 (in a tween
// callback) first advances in the next frame. A tween made earlier in a frame advances in that
// frame's phase 8 with the whole frame time. Tweens keep running on inactive objects; a tween
// whose target has died ends silently. Deterministic: nothing but the frame times drives them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class Transform;
class TweenCore;

class Tweens {
public:
    // Tweens a value read by get and written by set to `end` over `duration` seconds.
    static Tween to(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration);
    static Tween to(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                    Vector2 end, float duration);
    static Tween to(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                    Vector3 end, float duration);
    static Tween to(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float duration);
    // Moves the transform along a path from where it stands at start-up through the waypoints,
    // at constant speed along the path (the ease shapes the distance covered). The target is the
    // transform.
    static Tween path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                      PathType type = PathType::Linear, PathSpace space = PathSpace::World);

    // Kills every active tween of exactly this target (nullptr: none). complete = false ends
    // them without their end actions; true sets their end values and runs onComplete. Tweens
    // made by those completions are not killed. Returns how many were killed.
    static int32_t kill(const void* target, bool complete = false);
    template <class T>
    requires std::is_base_of_v<Object, T>
    static int32_t kill(const T* target, bool complete = false) {
        return target ? kill(TweenTarget::identityOf(target), complete) : 0;
    }
    template <class T>
    requires std::is_base_of_v<Object, T>
    static int32_t kill(const T& target, bool complete = false) { return kill(&target, complete); }
    // True when an active tween has this target.
    static bool isTweening(const void* target);
    template <class T>
    requires std::is_base_of_v<Object, T>
    static bool isTweening(const T& target) { return isTweening(TweenTarget::identityOf(&target)); }
    // Active tweens.
    static std::size_t activeCount();

    // Phase 8 (the engine's hook calls it): advances every tween made before this call.
    static void advance(float scaledSeconds, float unscaledSeconds);
    // Ends every tween without running anything (between tests, at shutdown).
    static void reset();

    // Takes a tween made outside (a subclass of TweenCore) into the engine.
    static Tween add(std::shared_ptr<TweenCore> core);
};

}  // namespace engine

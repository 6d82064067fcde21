#pragma once
// Plays authored UI clips on its object. The first clip is the default: it starts from the
// beginning whenever the animator is enabled (also when its object is switched on again).
// The clip time advances in phase 7 by the scaled or unscaled frame time times the speed; the
// events whose times the step passes (the start included in the first step of a play) call the
// functions bound to their names, in time order; a looping clip wraps and fires again, a
// non-looping one stops at its length and has finished. An event name without a bound function
// logs an error; an exception in one is logged and the clip goes on.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameContext.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // Adds a clip after the others. The first added is the default; added to an enabled
    // animator, it starts at once.
    void addClip(AnimationClip clip);
    const std::deque<AnimationClip>& clips() const { return m_clips; }
    // The first clip of this name, or nullptr.
    const AnimationClip* findClip(std::string_view name) const;
    // Binds a function to an event name; several bindings of one name all run, in order.
    void bindEvent(std::string functionName, std::function<void()> fn);

    UpdateMode updateMode() const { return m_updateMode; }
    void setUpdateMode(UpdateMode mode) { m_updateMode = mode; }
    // Factor on the advance; 1 by default; negative is taken as 0.
    float speed() const { return m_speed; }
    void setSpeed(float speed);

    // Plays a clip from normalisedTime (0..1 of its length). An unknown name logs a warning
    // and changes nothing; on an inactive animator it also changes nothing.
    void play(std::string_view name, float normalizedTime = 0.0f);
    // Name of the clip playing (or stopped at its end), empty when none.
    std::string currentClipName() const;
    // Clip time over length; a looping clip counts its laps in the whole part.
    float normalizedTime() const;
    // True while a clip plays (a looping one, or one that has not reached its length).
    bool isPlaying() const;
    // True once a non-looping clip has reached its length.
    bool hasFinished() const;

    // Engine side: advances every active animator by this frame's time (phase 7).
    static void advanceAll(const FrameContext& frame);
    // Advances this animator by seconds of clip time before the speed.
    void advance(float seconds);

    void onAwake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void start(std::size_t clip, float time);
    void fire(const AnimationClip& clip, float from, float to, bool includeFrom);

    // A deque: adding a clip (an event may) leaves the others where they are.
    std::deque<AnimationClip> m_clips;
    std::map<std::string, std::vector<std::function<void()>>, std::less<>> m_bindings;
    UpdateMode m_updateMode = UpdateMode::Normal;
    float m_speed = 1.0f;
    std::optional<std::size_t> m_current;
    double m_time = 0.0;   // seconds into the current clip, laps included
    bool m_fresh = false;  // the next step includes the start time
    uint64_t m_playCount = 0;
};

}  // namespace engine

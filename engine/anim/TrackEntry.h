#pragma once
// One animation played (or queued) on a skeleton's track 0: which animation, whether it loops,
// and how far it has got. Handed out by SkeletonAnimation::setAnimation/addAnimation and to the
// listeners; it stays readable after it has ended.

#include <cmath>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

class TrackEntry {
public:
    const std::string& animationName() const { return m_clip.name; }
    bool loop() const { return m_loop; }
    // The animation's duration in seconds.
    float duration() const { return m_clip.duration; }
    // Seconds this entry waits after the previous one's end before it starts (as queued).
    float delay() const { return m_delay; }
    // Seconds played since it started (the skeleton's time scale applied).
    double trackTime() const { return m_trackTime; }
    // Position in the animation: wrapped for a loop; a finished one-shot holds its end.
    double animationTime() const {
        if (m_clip.duration <= 0.0f) return 0.0;
        if (!m_loop) return std::fmin(m_trackTime, static_cast<double>(m_clip.duration));
        return std::fmod(m_trackTime, static_cast<double>(m_clip.duration));
    }
    // True once a one-shot has reached its end, or a loop has completed at least once.
    bool isComplete() const { return m_completions > 0; }
    // Number of completions so far (loop ends, or 1 for a finished one-shot).
    int completionCount() const { return m_completions; }

private:
    friend class SkeletonAnimation;
    SkeletonClip m_clip;
    bool m_loop = false;
    float m_delay = 0.0f;
    double m_trackTime = 0.0;
    // Waiting time left before it starts when it was queued on an empty track.
    double m_wait = 0.0;
    // When queued: the predecessor's track time at which this one starts.
    double m_startAt = 0.0;
    bool m_applied = false;
    int m_completions = 0;
};

}  // namespace engine

#pragma once
// A skeletal animation on a scene object: shared skeleton data, track 0 with its current entry
// and a queue, and listeners. It advances in phase 7 of each frame by the scaled frame time
// times its own time scale, once it has started and while it is active and enabled.
//
// While advancing, the current entry's events fire in time order when the track passes their
// time (an event at 0 fires on the first advance), and completion fires at every loop end of a
// looping entry and once at the end of a one-shot, which then holds its last pose. A queued
// entry starts `delay` seconds after the end of the one before it (for a loop: the end of the
// loop in progress when it was queued); leftover time carries into it. Starting fires start;
// being replaced or cleared fires end. A listener that changes the animation stops the rest of
// that advance for the old entry. Listener exceptions are logged and the advance goes on.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
public:
    using EventListener = std::function<void(TrackEntry& entry, const SkeletonEvent& event)>;
    using EntryListener = std::function<void(TrackEntry& entry)>;
    using ListenerId = uint64_t;

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // The authored data; replacing it clears the track (without end callbacks).
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return m_data; }
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    Skeleton& skeleton() { return m_skeleton; }
    const Skeleton& skeleton() const { return m_skeleton; }

    // Plays an animation on track 0 at once, dropping the queue (the current entry ends).
    // An unknown name logs an engine error, changes nothing and returns nullptr.
    std::shared_ptr<TrackEntry> setAnimation(std::string_view name, bool loop);
    // Queues an animation to start delay seconds after the last queued (or the current) one
    // ends; on an empty track it becomes current at once and waits delay seconds. Unknown
    // names as setAnimation.
    std::shared_ptr<TrackEntry> addAnimation(std::string_view name, bool loop, float delay);
    // Ends the current entry and drops the queue.
    void clearTrack();
    // The entry playing on track 0, or nullptr.
    const std::shared_ptr<TrackEntry>& current() const { return m_current; }
    // Name of the animation playing; empty when none.
    std::string currentAnimationName() const;
    // Entries waiting on track 0.
    std::size_t queuedCount() const { return m_queue.size(); }

    // Factor on the frame time; 1 by default. Negative or non-finite values are refused.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale);

    // Listeners in order of adding; removing one (also from inside a callback) takes effect at
    // the next dispatch.
    ListenerId addEventListener(EventListener listener);
    ListenerId addCompleteListener(EntryListener listener);
    ListenerId addStartListener(EntryListener listener);
    ListenerId addEndListener(EntryListener listener);
    void removeListener(ListenerId id);

    // Advances track 0 by deltaSeconds (before the time scale); the player does this in phase 7.
    void advance(float deltaSeconds);

private:
    enum class Kind { Event, Complete, Start, End };
    struct Listener {
        ListenerId id;
        Kind kind;
        EventListener onEvent;
        EntryListener onEntry;
    };
    std::shared_ptr<TrackEntry> makeEntry(std::string_view name, bool loop, float delay,
                                          const char* caller) const;
    // Plays entry's time from its track time to `to`; false when a listener replaced it or
    // destroyed this component.
    bool play(const std::shared_ptr<TrackEntry>& entry, double to);
    // Where a successor queued now would start, in prev's track time.
    static double startAfter(const TrackEntry& prev, float delay);
    // Makes the next queued entry current; false when a listener changed the track meanwhile.
    bool startNext();
    bool notify(Kind kind, TrackEntry& entry, const SkeletonEvent* event = nullptr);
    ListenerId addListener(Kind kind, EventListener onEvent, EntryListener onEntry);

    std::shared_ptr<const SkeletonData> m_data;
    Skeleton m_skeleton{*this};
    std::shared_ptr<TrackEntry> m_current;
    std::deque<std::shared_ptr<TrackEntry>> m_queue;
    float m_timeScale = 1.0f;
    std::vector<Listener> m_listeners;
    ListenerId m_nextListener = 1;
};

}  // namespace engine

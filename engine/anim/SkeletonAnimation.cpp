/*
 * Plays skeleton clips on a single track with a queue behind it and reports start, end, completion
 * and clip events to listeners. A registry of all components is walked once per frame, and each
 * started, active one advances its current entry, moving on to queued entries when their time
 * comes. Listeners run in the middle of this and may replace the animation or destroy the
 * component. Code that calls them therefore checks afterwards whether the component and the
 * current entry are still the same, and stops if not.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PhaseBinding.h"

namespace engine {

namespace {

// Declared ahead because the registry's frame callback calls it, while its body needs the
// registry.
void advanceAll(float dt);

struct Registry {
    std::vector<ObjectId> ids;  // creation order; a gone one leaves an empty id until the next pass
    PhaseBinding binding{{FrameSchedule::kSkeletalAnimation, [](const FrameContext& frame) { advanceAll(frame.deltaTime); }}};
};

// Never destroyed: components may be destroyed by other statics' destructors at exit.
Registry& registry() {
    static Registry* r = new Registry();
    return *r;
}

void advanceAll(float dt) {
    Registry& r = registry();
    std::erase_if(r.ids, [](ObjectId id) { return id.isNone(); });
    // Skeletons made meanwhile wait for the next frame: stop at the count taken here.
    const std::size_t count = r.ids.size();
    // Listeners may create skeletons during the pass, which can reallocate the vector, so it is
    // read by index on each turn and not through an iterator.
    for (std::size_t i = 0; i < count && i < r.ids.size(); ++i) {
        auto* a = static_cast<SkeletonAnimation*>(Object::resolve(r.ids[i]));
        // A skeleton that is skipped here gets no time for this frame, nor is it made up later.
        if (a && a->hasStarted() && a->isActiveAndEnabled()) guarded([&] { a->advance(dt); });
    }
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() {
    registry().ids.push_back(objectId());
    registry().binding.ensure();
}

SkeletonAnimation::~SkeletonAnimation() {
    // The id is blanked and not erased: a listener may destroy a component during advanceAll, and
    // erasing would shift the ids and make the pass skip one.
    for (ObjectId& id : registry().ids)
        if (id == objectId()) id = ObjectId{};
}

// Drops the current entry and the queue without raising End, unlike clearTrack. Listeners stay
// registered.
void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    m_current.reset();
    m_queue.clear();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::makeEntry(std::string_view name, bool loop, float delay,
                                                         const char* caller) const {
    const SkeletonClip* clip = m_data ? m_data->findAnimation(name) : nullptr;
    if (!clip) {
        Log::error(std::string(caller) + ": animation '" + std::string(name) +
                   "' not found in the skeleton of '" + this->name() + "'");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    // The clip is copied, so an entry held by a caller or still playing does not depend on the
    // data remaining set.
    entry->m_clip = *clip;
    entry->m_loop = loop;
    entry->m_delay = delay;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    // Made before anything is changed, so an unknown name leaves the current animation and its
    // queue as they were.
    auto entry = makeEntry(name, loop, 0.0f, "setAnimation");
    if (!entry) return nullptr;
    m_queue.clear();
    // The new entry is in place before End is raised. If an End listener sets yet another
    // animation, m_current differs from `entry` and its Start is not raised. The test of notify
    // comes first because m_current must not be read once the component is gone.
    std::shared_ptr<TrackEntry> old = std::exchange(m_current, entry);
    if (old && (!notify(Kind::End, *old) || m_current != entry)) return entry;
    notify(Kind::Start, *entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::addAnimation(std::string_view name, bool loop, float delay) {
    auto entry = makeEntry(name, loop, delay, "addAnimation");
    if (!entry) return nullptr;
    if (!m_current) {
        // With an empty track there is nothing to follow, so the delay becomes a wait before time
        // 0, and a negative one counts as 0. Start is raised now, not after the wait.
        entry->m_wait = std::fmax(0.0f, delay);
        m_current = entry;
        notify(Kind::Start, *entry);
        return entry;
    }
    // Fixed once, as a time on the preceding entry's own track clock.
    entry->m_startAt = startAfter(m_queue.empty() ? *m_current : *m_queue.back(), delay);
    m_queue.push_back(entry);
    return entry;
}

// Gives the track time of `prev` at which its follower starts, never earlier than its present
// time. A loop of length 2 at time 3 is in its second pass: ceil(1.5) = 2, so it ends at 4, and a
// delay of 0.5 gives 4.5. A one-shot of length 2 with delay -0.5 gives 1.5.
double SkeletonAnimation::startAfter(const TrackEntry& prev, float delay) {
    const double d = prev.duration();
    const double t = prev.m_trackTime;
    double end = d;
    if (d <= 0.0)
        end = prev.m_loop ? t : 0.0;
    else if (prev.m_loop)
        end = d * std::fmax(1.0, std::ceil(t / d));  // the end of the loop in progress
    return std::fmax(end + delay, t);
}

void SkeletonAnimation::clearTrack() {
    m_queue.clear();
    // The track is emptied before End is raised, so a listener can start a new animation that is
    // not wiped afterwards.
    if (std::shared_ptr<TrackEntry> old = std::exchange(m_current, nullptr)) notify(Kind::End, *old);
}

std::string SkeletonAnimation::currentAnimationName() const {
    return m_current ? m_current->animationName() : std::string();
}

void SkeletonAnimation::setTimeScale(float scale) {
    // Written as a negation so that NaN is refused too. A scale of 0 is allowed and pauses, since
    // advance then has no time to spend.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::error("SkeletonAnimation time scale must be non-negative and finite");
        return;
    }
    m_timeScale = scale;
}

SkeletonAnimation::ListenerId SkeletonAnimation::addListener(Kind kind, EventListener onEvent,
                                                             EntryListener onEntry) {
    // Exactly one of the two callbacks is set, the one matching the kind; notify relies on that
    // when it picks which to call.
    const ListenerId id = m_nextListener++;
    m_listeners.push_back(Listener{id, kind, std::move(onEvent), std::move(onEntry)});
    return id;
}

SkeletonAnimation::ListenerId SkeletonAnimation::addEventListener(EventListener l) {
    return addListener(Kind::Event, std::move(l), nullptr);
}
SkeletonAnimation::ListenerId SkeletonAnimation::addCompleteListener(EntryListener l) {
    return addListener(Kind::Complete, nullptr, std::move(l));
}
SkeletonAnimation::ListenerId SkeletonAnimation::addStartListener(EntryListener l) {
    return addListener(Kind::Start, nullptr, std::move(l));
}
SkeletonAnimation::ListenerId SkeletonAnimation::addEndListener(EntryListener l) {
    return addListener(Kind::End, nullptr, std::move(l));
}

void SkeletonAnimation::removeListener(ListenerId id) {
    std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
}

// Returns false once the component has been destroyed. It works on a copy of the matching
// listeners, so adding or removing one during the round takes effect from the next.
bool SkeletonAnimation::notify(Kind kind, TrackEntry& entry, const SkeletonEvent* event) {
    Ref<SkeletonAnimation> self(this);
    std::vector<Listener> listeners;
    for (const Listener& l : m_listeners)
        if (l.kind == kind) listeners.push_back(l);
    for (const Listener& l : listeners) {
        if (kind == Kind::Event)
            guarded([&] { l.onEvent(entry, *event); });
        else
            guarded([&] { l.onEntry(entry); });
        if (!self) return false;  // a listener destroyed this component
    }
    return true;
}

// One frame's time may cover a wait and several entries. With 0.5 to spend, the current entry at
// 1.8 and the next due at 2.0, play runs to 2.0 and the remaining 0.3 goes to the next entry.
void SkeletonAnimation::advance(float deltaSeconds) {
    double remaining = static_cast<double>(deltaSeconds) * m_timeScale;
    if (!(remaining > 0.0)) return;
    while (m_current) {
        // A shared copy keeps the entry alive while listeners replace m_current.
        const std::shared_ptr<TrackEntry> entry = m_current;
        if (entry->m_wait > 0.0) {
            const double used = std::fmin(entry->m_wait, remaining);
            entry->m_wait -= used;
            remaining -= used;
            if (entry->m_wait > 0.0) return;
        }
        const double end = entry->m_trackTime + remaining;
        const bool switching = !m_queue.empty() && m_queue.front()->m_startAt <= end;
        // A follower added by a listener during play can be due at a time the track has already
        // passed by the end of that call; the maximum keeps the track from running backwards.
        const double to = switching ? std::fmax(m_queue.front()->m_startAt, entry->m_trackTime) : end;
        if (!play(entry, to) || !switching) return;
        remaining = end - to;
        if (!startNext()) return;
    }
}

bool SkeletonAnimation::startNext() {
    // The queue still has its front here: whatever empties it also changes m_current, which makes
    // play return false before this is reached.
    std::shared_ptr<TrackEntry> next = m_queue.front();
    m_queue.pop_front();
    std::shared_ptr<TrackEntry> old = std::exchange(m_current, next);
    if (old && (!notify(Kind::End, *old) || m_current != next)) return false;
    return notify(Kind::Start, *next) && m_current == next;
}

// Moves the entry to time `to` and raises what falls after `from` up to and including `to`, so an
// event exactly on a frame's end fires once. False means that a listener replaced the entry or
// destroyed the component.
bool SkeletonAnimation::play(const std::shared_ptr<TrackEntry>& entry, double to) {
    TrackEntry& e = *entry;
    // Before the first application everything from time 0 on is due (an event at 0 fires).
    const double from = e.m_applied ? e.m_trackTime : -1.0;
    e.m_applied = true;
    const double d = e.duration();
    const auto& events = e.m_clip.events;
    // Each callback may replace the entry or destroy this component: stop then.
    auto fire = [&](Kind kind, double at, const SkeletonEvent* ev) {
        // Set before the callback, so a listener reads the time of the event itself, and an
        // animation it queues is measured from there.
        e.m_trackTime = at;
        if (kind == Kind::Complete) ++e.m_completions;
        return notify(kind, e, ev) && m_current == entry;
    };

    if (d <= 0.0) {
        // A zero-length animation: one pass per advance for a loop, only the first for a one-shot.
        if (e.m_loop || from < 0.0) {
            for (const SkeletonEvent& ev : events)
                if (!fire(Kind::Event, e.m_trackTime, &ev)) return false;
            if (!fire(Kind::Complete, e.m_trackTime, nullptr)) return false;
        }
        e.m_trackTime = to;
        return true;
    }
    if (!e.m_loop) {
        // Events stop at the clip's end, but the track time runs on past it, as a follower with a
        // positive delay starts later than that end. From 1.8 to 2.3 with length 2, Complete is
        // raised at 2 and the time becomes 2.3.
        const double stop = std::fmin(to, d);
        for (const SkeletonEvent& ev : events)
            if (ev.time > from && ev.time <= stop && !fire(Kind::Event, ev.time, &ev)) return false;
        if (from < d && to >= d && !fire(Kind::Complete, d, nullptr)) return false;
        e.m_trackTime = to;
        return true;
    }
    // A loop: pass every loop between from and to, its events and then its end.
    for (double k = from < 0.0 ? 0.0 : std::floor(from / d);; k += 1.0) {
        // With length 2, from 1.5 to 4.5, the passes start at 0, 2 and 4: Complete is raised at 2
        // and 4, and the third pass gives only its events up to 4.5.
        const double base = k * d;
        if (base > to) break;
        for (const SkeletonEvent& ev : events) {
            const double at = base + ev.time;
            if (at > from && at <= to && !fire(Kind::Event, at, &ev)) return false;
        }
        const double loopEnd = base + d;
        if (loopEnd > to) break;
        // The test against `from` keeps a loop end from being reported twice, should rounding in
        // the division give a pass too low.
        if (loopEnd > from && !fire(Kind::Complete, loopEnd, nullptr)) return false;
    }
    e.m_trackTime = to;
    return true;
}

}  // namespace engine

/*
 * Moves a clip time forward each frame, hands it to the clip's sampler and calls the functions
 * bound to the events the step passed. A play begins in start(), which only records the clip and
 * its time; the next advance() samples it and has fire() run the events. Samplers and events may
 * call back into the animator, so m_playCount, raised by each start(), tells advance() and fire()
 * that the play they work on has been replaced.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Animator::addClip(AnimationClip clip) {
    // The negated comparison also catches NaN, so a stored length is finite and at least 0.
    if (!(clip.length >= 0.0f) || !std::isfinite(clip.length)) clip.length = 0.0f;
    m_clips.push_back(std::move(clip));
    // The default clip of an animator already enabled starts once it exists.
    if (m_clips.size() == 1 && !m_current && isActiveAndEnabled()) start(0, 0.0f);
}

const AnimationClip* Animator::findClip(std::string_view name) const {
    for (const AnimationClip& c : m_clips)
        if (c.name == name) return &c;
    return nullptr;
}

void Animator::bindEvent(std::string functionName, std::function<void()> fn) {
    if (fn) m_bindings[std::move(functionName)].push_back(std::move(fn));
}

void Animator::setSpeed(float speed) { m_speed = speed > 0.0f && std::isfinite(speed) ? speed : 0.0f; }

void Animator::play(std::string_view name, float normalizedTime) {
    if (!isActiveAndEnabled()) {
        Log::warning("Animator on '" + this->name() + "' is not active; play(" + std::string(name) +
                     ") ignored");
        return;
    }
    for (std::size_t i = 0; i < m_clips.size(); ++i)
        if (m_clips[i].name == name) {
            // Values above 1 are kept: 1.25 on a looping clip of 2 seconds starts at 2.5, a
            // quarter into its second lap.
            const float t = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
            start(i, t * m_clips[i].length);
            return;
        }
    Log::warning("Animator on '" + this->name() + "': clip '" + std::string(name) + "' could not be found");
}

void Animator::start(std::size_t clip, float time) {
    m_current = clip;
    m_time = time;
    m_fresh = true;
    ++m_playCount;
}

std::string Animator::currentClipName() const { return m_current ? m_clips[*m_current].name : std::string(); }

float Animator::normalizedTime() const {
    if (!m_current) return 0.0f;
    const float length = m_clips[*m_current].length;
    // A clip without length counts as at its end, which also avoids dividing by zero.
    return length > 0.0f ? static_cast<float>(m_time / length) : 1.0f;
}

bool Animator::isPlaying() const { return m_current && isActiveAndEnabled() && !hasFinished(); }

bool Animator::hasFinished() const {
    if (!m_current) return false;
    const AnimationClip& c = m_clips[*m_current];
    return !c.loop && m_time >= c.length;
}

void Animator::advance(float seconds) {
    // Written so that NaN is turned away along with negative steps.
    if (!m_current || !(seconds >= 0.0f)) return;
    const std::size_t index = *m_current;
    const uint64_t play = m_playCount;
    // Read in place: clips are only ever added, and adding one moves no other.
    const AnimationClip& clip = m_clips[index];
    const double length = clip.length;
    const bool includeStart = m_fresh;
    m_fresh = false;
    // A fresh play gets one step even at its end, so play(name, 1) still samples the last pose and
    // fires events at the full length.
    if (!clip.loop && m_time >= length && !includeStart) return;
    const double from = m_time;
    double to = from + static_cast<double>(seconds) * m_speed;
    if (!clip.loop) to = std::min(to, length);
    // Stored before any callback runs, so a play started by the sampler or an event keeps its own
    // time.
    m_time = to;
    if (clip.sample) {
        const double local = clip.loop && length > 0.0 ? std::fmod(to, length) : to;
        guarded([&] { clip.sample(sceneObject(), static_cast<float>(local)); });
    }
    // The sampler started another play: this step's events belong to the old one and are dropped.
    if (m_playCount != play) return;
    if (!clip.loop || length <= 0.0) {
        fire(clip, static_cast<float>(from), static_cast<float>(to), includeStart);
        return;
    }
    // A looping clip: fire each lap's part of the step, stopping if an event changed the play.
    double lapStart = std::floor(from / length) * length;
    bool first = true;
    // With length 1, a step from 0.75 to 2.25 fires 0.75 to 1, then 0 to 1, then 0 to 0.25, the
    // last two with their start included. Past 1000 laps in one step the remaining events are
    // skipped, though m_time has already moved the whole way.
    for (int laps = 0; lapStart <= to && laps < 1000; ++laps, lapStart += length) {
        const double a = std::max(from, lapStart) - lapStart;
        const double b = std::min(to, lapStart + length) - lapStart;
        fire(clip, static_cast<float>(a), static_cast<float>(b),
             (first && includeStart) || (!first && a == 0.0));
        first = false;
        if (m_playCount != play || !isActiveAndEnabled()) return;
    }
}

void Animator::fire(const AnimationClip& clip, float from, float to, bool includeFrom) {
    const uint64_t play = m_playCount;
    // Events in time order; authoring order breaks ties.
    std::vector<const AnimationEvent*> due;
    // The start is left out unless asked for, so an event at 0.5 fires in the step that ends at
    // 0.5 and not again in the one that begins there.
    for (const AnimationEvent& e : clip.events)
        if ((e.time > from || (includeFrom && e.time >= from)) && e.time <= to) due.push_back(&e);
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    const std::vector<AnimationEvent> copies = [&] {
        std::vector<AnimationEvent> v;
        for (auto* e : due) v.push_back(*e);
        return v;
    }();
    for (const AnimationEvent& e : copies) {
        auto it = m_bindings.find(e.functionName);
        if (it == m_bindings.end()) {
            Log::error("AnimationEvent '" + e.functionName + "' on '" + name() + "' has no receiver");
        } else {
            // Copied because a bound function may call bindEvent() for the same name and grow the
            // list being walked; the addition runs from the next event on.
            const std::vector<std::function<void()>> fns = it->second;
            for (const auto& fn : fns) guarded(fn);
        }
        // An event may stop, restart or switch off the animation: later events are not due then.
        if (m_playCount != play || !isActiveAndEnabled()) return;
    }
}

void Animator::advanceAll(const FrameContext& frame) {
    for (const Ref<Animator>& ref : UiRegistry<Animator>::live()) {
        Animator* a = ref.get();
        // Tested at each turn, since the events of an animator earlier in the list may destroy
        // this one or switch it off.
        if (!a || !a->isActiveAndEnabled()) continue;
        const float dt =
            a->m_updateMode == UpdateMode::UnscaledTime ? frame.unscaledDeltaTime : frame.deltaTime;
        guarded([&] { a->advance(dt); });
    }
}

void Animator::onAwake() {
    // Stays registered until onDestroy(), so a disabled animator remains listed and advanceAll()
    // passes over it.
    UiRegistry<Animator>::add(*this);
    UiSystem::ensureInstalled();
}

void Animator::onEnable() {
    if (!m_clips.empty()) start(0, 0.0f);
}

void Animator::onDestroy() { UiRegistry<Animator>::remove(*this); }

}  // namespace engine

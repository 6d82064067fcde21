#include "engine/core/Player.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {
Player*& currentSlot() {
    static Player* p = nullptr;
    return p;
}
}  // namespace

Player::Player() : m_previous(currentSlot()) { currentSlot() = this; }

Player::~Player() {
    if (currentSlot() == this) currentSlot() = m_previous;
}

Player* Player::current() { return currentSlot(); }

Player::HookId Player::addPhaseHook(Phase phase, PhaseHook hook, int order) {
    auto& list = m_hooks[phaseIndex(phase)];
    HookId id = m_nextId++;
    auto at =
        std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(at, Hook{id, order, std::make_shared<const PhaseHook>(std::move(hook))});
    return id;
}

void Player::removePhaseHook(HookId id) {
    for (auto& list : m_hooks)
        for (Hook& h : list)
            if (h.id == id) h.fn.reset();  // dropped from the list after the phase that runs it
}

Player::HookId Player::addPauseListener(std::function<void(bool)> listener) {
    HookId id = m_nextId++;
    m_pauseListeners.emplace_back(id, std::move(listener));
    return id;
}

Player::HookId Player::addQuitListener(std::function<void()> listener) {
    HookId id = m_nextId++;
    m_quitListeners.emplace_back(id, std::move(listener));
    return id;
}

void Player::removeListener(HookId id) {
    std::erase_if(m_pauseListeners, [id](const auto& l) { return l.first == id; });
    std::erase_if(m_quitListeners, [id](const auto& l) { return l.first == id; });
}

void Player::runHooks(Phase phase, const FrameContext& frame) {
    auto& list = m_hooks[phaseIndex(phase)];
    // Hooks added meanwhile wait for the next run; removed ones are skipped.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        std::shared_ptr<const PhaseHook> fn = list[i].fn;  // held: the hook may remove itself
        if (fn && *fn) guarded([&] { (*fn)(frame); });
    }
    std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

namespace {
// One pass over the behaviours overriding its hook. Behaviours made meanwhile wait for the next
// pass: stop at the count taken here. One try block for the whole pass: a hook that throws is
// logged and the pass resumes at the next behaviour.
template <class F>
void runPass(BehaviourPass pass, F&& call) {
    // The list may grow (and move) meanwhile: index it afresh each time. A gone entry never
    // takes part.
    const std::vector<World::PassEntry>& list = World::passEntries(pass);
    const std::size_t count = list.size();
    std::size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i)
                if (const World::PassEntry& e = list[i]; e.takesPart) call(*e.behaviour);
        } catch (...) {
            Log::exception(std::current_exception());
            ++i;
        }
    }
}
}  // namespace

template <class F>
void Player::forEachBehaviour(F&& f) {
    // Behaviours made meanwhile wait for the next pass: stop at the count taken here.
    const std::size_t count = World::behaviourSlotCount();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = World::behaviourAt(i)) f(*b);
}

void Player::step(float unscaledSeconds) {
    if (m_inFrame) {
        Log::error("Player::step called inside a frame; ignored");
        return;
    }
    if (m_quit) return;
    m_inFrame = true;
    frame(unscaledSeconds);
    m_inFrame = false;
}

void Player::frame(float unscaledSeconds) {
    using Clock = std::chrono::steady_clock;
    // The clock is read around each phase only when timing was asked for.
    auto timed = [this](Phase phase, auto&& body) {
        m_phase = phase;
        if (!m_timingPhases) {
            body();
            return;
        }
        const auto t0 = Clock::now();
        body();
        m_phaseMs[phaseIndex(phase)] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };

    // 1. Time advances (unscaled frame time; scaled = unscaled x time scale, capped) and the
    //    input state is polled (keys and touches as this frame's updates read them).
    timed(Phase::Time, [&] {
        Time::beginFrame(unscaledSeconds);
        m_context = FrameContext{Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount(),
                                 Time::fixedDeltaTime()};
        Input::poll();
        runHooks(Phase::Time, m_context);
    });

    // 2. onStart for behaviours not started yet, before their first fixed step or update.
    timed(Phase::Start, [&] {
        const std::vector<Behaviour*>& unstarted = World::unstartedBehaviours();
        const std::size_t count = unstarted.size();
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* b = unstarted[i];
            if (!b || b->m_started || !b->isActiveAndEnabled()) continue;
            b->m_started = true;
            b->refreshRuns();
            guarded([&] { b->onStart(); });
        }
        World::dropStarted();
        runHooks(Phase::Start, m_context);
    });

    // 3. Fixed steps from the scaled-time accumulator (none at time scale 0): onFixedUpdate,
    //    then the physics step and its trigger and collision callbacks (hooks).
    timed(Phase::FixedUpdate, [&] {
        const int32_t steps = Time::takeFixedSteps();
        FrameContext fixed = m_context;
        fixed.deltaTime = m_context.fixedDeltaTime;
        for (int32_t i = 0; i < steps; ++i) {
            Time::setInFixedTimeStep(true);
            runPass(BehaviourPass::FixedUpdate, [](Behaviour& b) { b.onFixedUpdate(); });
            runHooks(Phase::FixedUpdate, fixed);
            Time::advanceFixedTime();
            Time::setInFixedTimeStep(false);
        }
    });

    // 4. onUpdate.
    timed(Phase::Update, [&] {
        runPass(BehaviourPass::Update, [](Behaviour& b) { b.onUpdate(); });
        runHooks(Phase::Update, m_context);
    });

    // 5. UI events (pointer down, up, click), after the updates: an edge flag a handler raises
    //    here is seen by exactly one update, the next one.
    timed(Phase::UiEvents, [&] { runHooks(Phase::UiEvents, m_context); });

    // 6. Routines waiting for the next frame, for seconds or for a condition resume.
    timed(Phase::Routines, [&] {
        RoutineScheduler::resumeFrameWaits(m_context);
        runHooks(Phase::Routines, m_context);
    });

    // 7. Skeletal and UI animation advance (events, completions).
    timed(Phase::Animation, [&] { runHooks(Phase::Animation, m_context); });

    // 8. Tweens advance.
    timed(Phase::Tweens, [&] { runHooks(Phase::Tweens, m_context); });

    // 9. onLateUpdate.
    timed(Phase::LateUpdate, [&] {
        runPass(BehaviourPass::LateUpdate, [](Behaviour& b) { b.onLateUpdate(); });
        runHooks(Phase::LateUpdate, m_context);
    });

    // 10. Render: layout pass, culling groups, onRenderImage (hooks), then onGui.
    timed(Phase::Render, [&] {
        runHooks(Phase::Render, m_context);
        runPass(BehaviourPass::Gui, [](Behaviour& b) { b.onGui(); });
    });

    // 11. End-of-frame routines.
    timed(Phase::EndOfFrame, [&] {
        RoutineScheduler::resumeEndOfFrame();
        runHooks(Phase::EndOfFrame, m_context);
    });

    // 12. Deferred destroys; then a pending scene switch (hooks) and the destroys it asked for.
    timed(Phase::Cleanup, [&] {
        World::flushDestroys();
        runHooks(Phase::Cleanup, m_context);
        World::flushDestroys();
        World::compactStorage();
    });
}

void Player::runFrames(int32_t frames) {
    for (int32_t i = 0; i < frames && !m_quit; ++i) step(m_frameTime);
}

bool Player::runUntil(const std::function<bool()>& pred, double maxSeconds) {
    double elapsed = 0.0;
    while (true) {
        if (pred()) return true;
        // A small tolerance so that summed frame times that equal maxSeconds count as reached.
        if (m_quit || elapsed + 1e-9 >= maxSeconds) return false;
        step(m_frameTime);
        elapsed += m_frameTime;
    }
}

void Player::setPhaseTiming(bool on) {
    m_timingPhases = on;
    if (!on) m_phaseMs.fill(0.0);
}

void Player::setFrameTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Log::error("The frame time must be positive");
        return;
    }
    m_frameTime = seconds;
}

void Player::setPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    forEachBehaviour([&](Behaviour& b) {
        if (b.m_awake && b.sceneObject().activeInHierarchy()) guarded([&] { b.onApplicationPause(paused); });
    });
    auto listeners = m_pauseListeners;
    for (auto& [id, fn] : listeners) guarded([&] { fn(paused); });
}

void Player::quit() {
    if (m_quit) return;
    m_quit = true;
    forEachBehaviour([](Behaviour& b) {
        if (b.m_awake && b.sceneObject().activeInHierarchy()) guarded([&] { b.onApplicationQuit(); });
    });
    auto listeners = m_quitListeners;
    for (auto& [id, fn] : listeners) guarded([&] { fn(); });
}

}  // namespace engine

#pragma once
// The headless player: runs frames of twelve fixed phases (see Phase.h) over the object world.
// Facilities (physics, UI events, animation, tweens, render, scene switching) put phase hooks at
// the places FrameSchedule.h gives them (through a PhaseBinding) instead of editing the loop. An exception escaping any hook or engine callback is logged
// to the engine's exception log and the frame goes on.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameContext.h"
#include "engine/core/Phase.h"

namespace engine {

class Player {
public:
    using PhaseHook = std::function<void(const FrameContext& frame)>;
    using HookId = uint64_t;

    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The most recently made player still alive, or nullptr (for facilities made lazily).
    static Player* current();

    // Adds a hook to a phase. Hooks of a phase run by ascending order, then by registration.
    // The context's deltaTime is the fixed step in FixedUpdate.
    HookId addPhaseHook(Phase phase, PhaseHook hook, int order = 0);
    // Removes a hook; also from within a hook (it is not called again).
    void removePhaseHook(HookId id);
    // Called with true when the application pauses and false when it resumes, after the
    // behaviours' onApplicationPause (preferences commit here).
    HookId addPauseListener(std::function<void(bool paused)> listener);
    // Called once at quit, after the behaviours' onApplicationQuit.
    HookId addQuitListener(std::function<void()> listener);
    // Removes a pause or quit listener.
    void removeListener(HookId id);

    // Runs one frame with this unscaled frame time in seconds. Ignored (with an error) when
    // called from inside a frame.
    void step(float unscaledSeconds);
    // Runs n frames of frameTime().
    void runFrames(int32_t frames);
    // Runs frames of frameTime() until pred() holds (checked before each frame) or maxSeconds
    // of unscaled time have passed; true when pred held.
    bool runUntil(const std::function<bool()>& pred, double maxSeconds);
    // Frame time used by runFrames/runUntil; 1/60 s by default.
    float frameTime() const { return m_frameTime; }
    void setFrameTime(float seconds);

    // Delivers onApplicationPause(paused) to every awake behaviour on an active object, then the
    // pause listeners. Only a change is delivered.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    // Delivers onApplicationQuit to every awake behaviour, then the quit listeners; later frames
    // are not run. Only the first call does anything.
    void quit();
    bool hasQuit() const { return m_quit; }

    // True while a frame runs; the phase that runs.
    bool inFrame() const { return m_inFrame; }
    Phase currentPhase() const { return m_phase; }
    // Wall-clock milliseconds each phase took in the last timed frame (index: phaseIndex); all
    // zero while timing is off.
    const std::array<double, kPhaseCount>& phaseMilliseconds() const { return m_phaseMs; }
    // Times every phase of the following frames (off by default: two clock reads per phase).
    void setPhaseTiming(bool on);
    bool phaseTiming() const { return m_timingPhases; }
    // The frame that runs (or ran last): its times and count.
    const FrameContext& frameContext() const { return m_context; }

private:
    struct Hook {
        HookId id;
        int order;
        // Shared, so that a run holds it without copying the closure (no allocation per frame).
        std::shared_ptr<const PhaseHook> fn;
    };
    void frame(float unscaledSeconds);
    void runHooks(Phase phase, const FrameContext& frame);
    template <class F>
    void forEachBehaviour(F&& f);

    std::array<std::vector<Hook>, kPhaseCount> m_hooks;
    std::vector<std::pair<HookId, std::function<void(bool)>>> m_pauseListeners;
    std::vector<std::pair<HookId, std::function<void()>>> m_quitListeners;
    HookId m_nextId = 1;
    float m_frameTime = 1.0f / 60.0f;
    bool m_inFrame = false;
    bool m_paused = false;
    bool m_quit = false;
    bool m_timingPhases = false;
    Phase m_phase = Phase::Time;
    FrameContext m_context;
    std::array<double, kPhaseCount> m_phaseMs{};
    Player* m_previous = nullptr;
};

}  // namespace engine

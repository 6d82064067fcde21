#pragma once
// The twelve phases of a frame, in the order the player runs them. Facilities plug into a phase
// with Player::addPhaseHook; where hooks run inside each phase is stated per phase.

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

enum class Phase : int {
    Time = 1,     // time and input advance; hooks after
    Start,        // onStart of behaviours not started yet; hooks after
    FixedUpdate,  // per fixed step: onFixedUpdate, then hooks (physics step, trigger/collision callbacks)
    Update,       // onUpdate; hooks after
    UiEvents,     // hooks only (pointer down, up, click)
    Routines,     // routines waiting for the next frame, seconds or a condition; hooks after
    Animation,    // hooks only (skeletal and UI animation)
    Tweens,       // hooks only
    LateUpdate,   // onLateUpdate; hooks after
    Render,       // hooks first (layout pass, culling, onRenderImage), then onGui
    EndOfFrame,   // end-of-frame routines; hooks after
    Cleanup,      // deferred destroys, then hooks (scene switch), then destroys they asked for
};

inline constexpr std::size_t kPhaseCount = 12;

// Zero-based slot of a phase (Time is 0).
constexpr std::size_t phaseIndex(Phase p) { return static_cast<std::size_t>(p) - 1; }

constexpr std::string_view phaseName(Phase p) {
    constexpr std::array<std::string_view, kPhaseCount> names = {
        "Time",      "Start",  "FixedUpdate", "Update", "UiEvents",   "Routines",
        "Animation", "Tweens", "LateUpdate",  "Render", "EndOfFrame", "Cleanup"};
    return names[phaseIndex(p)];
}

}  // namespace engine

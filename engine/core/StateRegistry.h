#pragma once
// The process-wide state of the engine's facilities (and of the layers above) goes back to its
// start through one call: each facility registers its own reset where its state is defined, so a
// new facility cannot be forgotten in a hand-kept list. Used between tests and sessions; what is
// registered once per process (templates, the scene build list, loaders) is not reset.

#include <string_view>

namespace engine {

// Where a reset runs among the others (ascending; ties by name).
namespace ResetOrder {
inline constexpr int kRoutines = 10;  // routine frames first: they may hold Refs into the world
inline constexpr int kTweens = 20;
inline constexpr int kWorld = 30;  // every object, without running hooks
inline constexpr int kUi = 40;
inline constexpr int kAudio = 50;
inline constexpr int kScene = 60;      // no pending switch; the build list stays
inline constexpr int kResources = 70;  // no asset work; the loaders stay
inline constexpr int kAboveWorld = 80;  // layers above, after the world (their registrations read empty)
inline constexpr int kTime = 90;
inline constexpr int kInput = 100;
inline constexpr int kWallClock = 110;
inline constexpr int kServices = 120;  // device and network services: offline and unscripted
inline constexpr int kPhysics = 140;
inline constexpr int kRender = 150;
inline constexpr int kAboveSettings = 160;  // settings of the layers above
}  // namespace ResetOrder

class StateRegistry {
public:
    using Reset = void (*)();
    // Adds a reset; `name` orders ties and names it in failures.
    static void add(int order, std::string_view name, Reset reset);
    // Runs every registered reset in order.
    static void resetAll();
};

// Registers a reset at static initialisation: `const StateReset kReset{order, "Name", &T::reset};`
struct StateReset {
    StateReset(int order, std::string_view name, StateRegistry::Reset reset) {
        StateRegistry::add(order, name, reset);
    }
};

}  // namespace engine

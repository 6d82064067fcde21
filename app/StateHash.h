#pragma once
// The one hash of a run's state, for determinism tests and --stats: the saved records' texts (in
// key order), the current scene's name, the frame count and the fishing state.

#include <cstdint>
#include <string>

namespace tidewake {

class StateHash {
public:
    // The hash of the state now (FNV-1a, 64 bits); the fishing state is -1 outside Play.
    static uint64_t compute();
    // The same as 16 lower-case hex digits.
    static std::string text(uint64_t hash);
    // True when the store holds any of the player's records: a game was saved.
    static bool hasSavedGame();
    // The current fishing state case (FishingStateMachine::eCase), -1 without a fishing manager.
    static int32_t fishingState();
};

}  // namespace tidewake

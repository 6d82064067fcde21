#pragma once
// The two channels of the game's sound.

#include <cstdint>

namespace tidewake {

enum class SoundType : int32_t {
    Bgm = 0,  // music
    SE = 1,   // effects
};

}  // namespace tidewake

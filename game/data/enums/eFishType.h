#pragma once

#include <cstdint>

namespace tidewake {

// Kinds of fish.
enum class eFishType : int32_t {
    None = 0,
    Normal = 1,
    Shark = 2,
    Whale = 3,
    Special = 4,
};

}  // namespace tidewake

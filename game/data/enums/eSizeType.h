#pragma once

#include <cstdint>

namespace tidewake {

// Fish and bait size classes, ordered from small to huge.
enum class eSizeType : int32_t {
    None = 0,
    Small = 1,
    Large = 2,
    Big = 3,
    Huge = 4,
};

}  // namespace tidewake

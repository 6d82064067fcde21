#pragma once

#include <cstdint>

namespace tidewake {

// What a reward row grants.
enum class eRewardType : int32_t {
    None = 0,
    Gold = 1,
    OptionItem = 2,
    NoAds = 3,
    Package = 4,
};

}  // namespace tidewake

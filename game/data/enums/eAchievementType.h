#pragma once

#include <cstdint>

namespace tidewake {

// What an achievement counts.
enum class eAchievementType : int32_t {
    None = 0,
    CaughtFishCount = 1,
    CaughtFish = 2,
};

}  // namespace tidewake

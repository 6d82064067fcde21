#pragma once

#include <cstdint>

namespace tidewake {

// Kinds of advertisement (the advertising layer's unit kinds).
enum class eAdsUnit : int32_t {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Reward = 3,
};

}  // namespace tidewake

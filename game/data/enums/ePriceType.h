#pragma once

#include <cstdint>

namespace tidewake {

// What a good or an aquarium slot is paid with.
enum class ePriceType : int32_t {
    None = 0,
    Gold = 1,
    Ads = 2,
    InApp = 3,
};

}  // namespace tidewake

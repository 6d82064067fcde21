#pragma once
// The shop window's tabs (the ids of its tab items).

#include <cstdint>

namespace tidewake {

enum class eShopTab : int32_t {
    OptionItem = 0,
    Boat = 1,
    Crew = 2,
    Special = 3,
};

}  // namespace tidewake

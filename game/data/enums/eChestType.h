#pragma once

#include <cstdint>

namespace tidewake {

// How a chest is opened: at once, or after an advertisement.
enum class eChestType : int32_t {
    None = 0,
    Normal = 1,
    Ads = 2,
};

}  // namespace tidewake

#pragma once

#include <cstdint>

namespace tidewake {

// Row ids of the chest table.
enum class eChest : int32_t {
    None = 0,
    Silver = 1,
    Gold = 2,
};

}  // namespace tidewake

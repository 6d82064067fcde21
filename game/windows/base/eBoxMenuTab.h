#pragma once
// The gear box window's tabs.

#include <cstdint>

namespace tidewake {

enum class eBoxMenuTab : int32_t {
    Upgrade = 0,
};

}  // namespace tidewake

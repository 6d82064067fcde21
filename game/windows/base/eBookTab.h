#pragma once
// The book window's tabs.

#include <cstdint>

namespace tidewake {

enum class eBookTab : int32_t {
    Quest = 0,
    Category = 1,
    Map = 2,
};

}  // namespace tidewake

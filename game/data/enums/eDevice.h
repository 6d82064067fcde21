#pragma once

#include <cstdint>

namespace tidewake {

// The platform an advertisement id row is for.
enum class eDevice : int32_t {
    None = 0,
    Android = 1,
    IOS = 2,
};

}  // namespace tidewake

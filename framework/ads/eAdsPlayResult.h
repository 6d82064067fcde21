#pragma once

#include <cstdint>

namespace Zelkor {

// How a shown advertisement ended.
enum class eAdsPlayResult : int32_t {
    None = 0,
    Done = 1,
    Fail = 2,
    Stop = 3,
};

}  // namespace Zelkor

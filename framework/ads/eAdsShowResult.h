#pragma once

#include <cstdint>

namespace Zelkor {

// How a show request of a package ended.
enum class eAdsShowResult : int32_t {
    Show = 0,
    Exhausted = 1,  // no unit of the package could show
    InternetNotRechable = 2,
    InvalidPackage = 3,
};

}  // namespace Zelkor

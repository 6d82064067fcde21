#pragma once
// The framework's version text.

#include <string_view>

namespace Zelkor {

struct Version {
    static constexpr std::string_view value = "1.14.57.16";
};

}  // namespace Zelkor

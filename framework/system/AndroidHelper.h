#pragma once

#include <cstdint>

namespace Zelkor {

// Android queries of the operating system. No state.
class AndroidHelper {
public:
    // The number in the three characters after the first "-" of the operating-system text
    // ("... API-27 ..." gives 27; blanks around it allowed); 0 without "-" or without a number.
    static int32_t getApiLevel();
    // getApiLevel() above 25.
    static bool isOreoOver();
};

}  // namespace Zelkor

#pragma once

#include <string>
#include <string_view>

namespace Zelkor {

// UTF-8 checks for text that crosses a byte boundary (deciphered or decompressed bytes).
class Utf8 {
public:
    // Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool isValid(std::string_view bytes);
    // The bytes with every ill-formed sequence replaced by U+FFFD, one per maximal invalid subpart.
    static std::string sanitize(std::string_view bytes);
};

}  // namespace Zelkor

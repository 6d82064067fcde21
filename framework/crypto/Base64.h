#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/crypto/Bytes.h"

namespace Zelkor {

// Strict standard Base64 (A-Z a-z 0-9 + /, '=' padding, no line breaks).
class Base64 {
public:
    // Base64 text of the bytes: 4 characters per 3 bytes, padded with '='.
    static std::string encode(const Bytes& bytes);
    // Base64 text of the bytes of a string.
    static std::string encode(std::string_view bytes);
    // Bytes of a canonical Base64 text; nullopt for anything else (white space, missing or misplaced
    // padding, a length that is not a multiple of 4, non-zero unused bits). "" decodes to no bytes.
    static std::optional<Bytes> decode(std::string_view text);
};

}  // namespace Zelkor

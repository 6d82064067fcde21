#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/crypto/Bytes.h"

namespace Zelkor {

// Standard Base64 (A-Z a-z 0-9 + /, '=' padding). Reading skips white space (blank, tab, CR, LF)
// wherever it stands, so a text wrapped or padded with blanks reads as the same bytes.
class Base64 {
public:
    // Base64 text of the bytes: 4 characters per 3 bytes, padded with '='.
    static std::string encode(const Bytes& bytes);
    // Base64 text of the bytes of a string.
    static std::string encode(std::string_view bytes);
    // Bytes of a Base64 text that is canonical once its white space is skipped; nullopt for anything
    // else (another character outside the alphabet, missing or misplaced padding, a length that is
    // not a multiple of 4, non-zero unused bits). "" and white space alone decode to no bytes.
    static std::optional<Bytes> decode(std::string_view text);
    // The same into out, whose storage is reused (for many texts in a row); false, and out empty,
    // for a text that does not decode.
    static bool decode(std::string_view text, Bytes& out);
};

}  // namespace Zelkor

#pragma once
// UTF-8 helpers. Text is UTF-8 throughout; where the game counts characters it counts UTF-16
// code units, so that lengths and cuts agree with the stored texts' limits.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view text);
// The number of UTF-16 code units of the text: 1 per code point below U+10000, 2 above. Each
// byte of a malformed sequence counts as one unit (a replacement character).
size_t utf16Length(std::string_view text);
// The text with every ill-formed sequence replaced by U+FFFD, one per maximal invalid subpart
// (for bytes that cross a boundary: deciphered or decompressed text).
std::string sanitizeUtf8(std::string_view text);

// The text as UTF-16 code units; each byte of a malformed sequence becomes U+FFFD.
std::u16string toUtf16(std::string_view text);
// UTF-16 code units as UTF-8; a lone surrogate becomes U+FFFD.
std::string fromUtf16(std::u16string_view units);

// Appends a code point as UTF-8; surrogates and values past U+10FFFF append U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine::text

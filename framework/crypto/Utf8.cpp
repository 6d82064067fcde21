#include "framework/crypto/Utf8.h"

#include <cstddef>

namespace Zelkor {

namespace {

// Length of the well-formed sequence at pos, or 0 with `invalid` set to the length of the maximal
// subpart to replace (at least 1). Follows the table of well-formed byte sequences of Unicode.
std::size_t sequenceAt(std::string_view s, std::size_t pos, std::size_t& invalid) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    invalid = 1;
    if (b0 < 0x80) return 1;
    std::size_t length = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (pos + k >= s.size()) return 0;
        const unsigned char b = byte(pos + k);
        const bool ok = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
        if (!ok) return 0;
        invalid = k + 1;
    }
    return length;
}

}  // namespace

bool Utf8::isValid(std::string_view bytes) {
    std::size_t invalid = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t n = sequenceAt(bytes, pos, invalid);
        if (n == 0) return false;
        pos += n;
    }
    return true;
}

std::string Utf8::sanitize(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t invalid = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t n = sequenceAt(bytes, pos, invalid);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            pos += invalid;
        } else {
            out.append(bytes.substr(pos, n));
            pos += n;
        }
    }
    return out;
}

}  // namespace Zelkor

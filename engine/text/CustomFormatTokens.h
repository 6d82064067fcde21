#pragma once
// Token helpers shared by the custom date and time-span formats.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

// How many times f[i] repeats from i on (at least 1).
inline size_t repeatCount(std::string_view f, size_t i) {
    size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i]) ++n;
    return n;
}

// Appends a number left-padded with zeros to at least minDigits.
inline void appendNumber(std::string& out, uint64_t value, size_t minDigits) {
    const std::string digits = std::to_string(value);
    if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Appends the literal quoted at f[i] (' or ", with backslash escapes inside) and returns the
// token's length, quotes included; 0 when the quote is not closed.
inline size_t appendQuoted(std::string_view f, size_t i, std::string& out) {
    const char quote = f[i];
    size_t k = i + 1;
    for (; k < f.size() && f[k] != quote; ++k) {
        if (f[k] == '\\' && ++k == f.size()) return 0;
        out.push_back(f[k]);
    }
    if (k == f.size()) return 0;
    return k - i + 1;
}

}  // namespace engine::text

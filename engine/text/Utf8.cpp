/*
 * Converts text between UTF-8 and UTF-16, measures and validates it, and repairs malformed bytes.
 * Two decoders sit underneath: decodeAt yields a code point and serves validation, counting and
 * toUtf16, while sequenceAt yields only lengths and tells sanitizeUtf8 how many bytes to replace.
 * They accept the same sequences but recover differently: the truncated pair E2 82 becomes two
 * U+FFFD in toUtf16 and one in sanitizeUtf8. In the other direction, fromUtf16 joins surrogate
 * pairs and leaves the encoding to appendUtf8.
 */
#include "engine/text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine::text {
namespace {

// Length of the well-formed sequence at text[i] (1..4), 0 when malformed; sets codePoint.
size_t decodeAt(std::string_view text, size_t i, char32_t& codePoint) {
    const auto b0 = static_cast<uint8_t>(text[i]);
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    }
    size_t length = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, min = 0x80, codePoint = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, min = 0x800, codePoint = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, codePoint = b0 & 0x07;
    } else {
        // A continuation byte (80..BF) in lead position, or F8 and above, starts no sequence.
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<uint8_t>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    // The shape alone admits overlong forms: C0 80 decodes to 0, below the two-byte minimum 0x80,
    // and is rejected here. codePoint has been written by then, so callers must test the returned
    // length before using it.
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

// Length of the well-formed sequence at pos, or 0 with `invalid` set to the length of the maximal
// subpart to replace (at least 1). Follows the table of well-formed byte sequences of Unicode.
size_t sequenceAt(std::string_view s, size_t pos, size_t& invalid) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    invalid = 1;
    if (b0 < 0x80) return 1;
    size_t length = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only encode values below 0x80.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        // Narrowing the second byte does the work of decodeAt's final range check: E0 and F0
        // exclude overlong forms, ED excludes surrogates, F4 excludes values past U+10FFFF.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if (pos + k >= s.size()) return 0;
        const unsigned char b = byte(pos + k);
        const bool ok = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
        if (!ok) return 0;
        // Counts the bytes accepted so far: for E2 82 41 it reaches 2 before 41 fails, so 41
        // survives as the next character.
        invalid = k + 1;
    }
    return length;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    char32_t cp = 0;
    const size_t size = text.size();
    for (size_t i = 0; i < size;) {
        // ASCII, most of a table or a record, is passed over eight bytes at a time.
        uint64_t word = 0;
        if (i + sizeof word <= size) {
            std::memcpy(&word, text.data() + i, sizeof word);
            // The mask tests the top bit of all eight bytes, so byte order does not matter. When
            // one is set, a single sequence is decoded and the word test is tried again from
            // there.
            if ((word & 0x8080808080808080ULL) == 0) {
                i += sizeof word;
                continue;
            }
        }
        const size_t n = decodeAt(text, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

size_t utf16Length(std::string_view text) {
    size_t units = 0;
    char32_t cp = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = decodeAt(text, i, cp);
        if (n == 0) {
            ++units;
            ++i;
        } else {
            units += cp >= 0x10000 ? 2 : 1;
            i += n;
        }
    }
    return units;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input, since no sequence yields more units than it has bytes.
    units.reserve(text.size());
    char32_t cp = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = decodeAt(text, i, cp);
        if (n == 0) {
            units.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction: the upper bits 0x3D give D83D, the
            // lower ten 0x200 give DE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // Skips the low surrogate already consumed, on top of the loop's own increment.
            ++i;
        } else {
            appendUtf8(out, u);  // a lone surrogate appends U+FFFD
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Substituting first means the branches below only see encodable values; U+FFFD then takes the
    // three-byte branch.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string sanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t invalid = 0;
    size_t run = 0;  // start of the well-formed stretch not copied yet: copied whole, not by sequence
    for (size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const size_t n = sequenceAt(bytes, pos, invalid);
        if (n == 0) {
            // Flushes the pending good bytes before the replacement, keeping the output in order.
            out.append(bytes.substr(run, pos - run));
            out += "\xEF\xBF\xBD";
            pos += invalid;
            run = pos;
        } else {
            pos += n;
        }
    }
    // Copies the tail, or the whole input if nothing was malformed. After a malformed ending run
    // equals the size, and substr gives an empty view.
    out.append(bytes.substr(run));
    return out;
}

}  // namespace engine::text

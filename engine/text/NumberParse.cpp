/*
 * Turns number text written in a culture's style into integers or floating-point values, giving
 * nullopt unless the whole text is read. Integers share one digit loop that takes its limit as a
 * parameter. Floating-point text is first rewritten into the culture-free spelling that
 * std::from_chars reads, and the float entry narrows the double it gets. The helpers cut each
 * recognized piece off the front of a string_view, so the order of the steps is the grammar.
 */
#include "engine/text/NumberParse.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace engine::text {
namespace {

// The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
// Unlike std::isspace, the test does not depend on the C locale.
bool isSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Cuts prefix off the front of text and tells whether it was there; on false the text is
// unchanged. An empty prefix counts as absent: an empty group separator would otherwise match
// without progress and keep the loop in normalize() running forever.
bool consume(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Reads an optional leading sign; true when negative.
bool readSign(std::string_view& text, const Culture& culture) {
    if (consume(text, culture.negativeSign)) return true;
    consume(text, culture.positiveSign);
    return false;
}

// Magnitude and sign of an integer text, refusing anything above `limit` for its sign.
std::optional<int64_t> parseInteger(std::string_view text, const Culture& culture, uint64_t positiveLimit) {
    text = trim(text);
    const bool negative = readSign(text, culture);
    if (text.empty()) return std::nullopt;
    uint64_t magnitude = 0;
    // The negative range reaches one further than the positive one, so -2147483648 parses as an
    // int32 while 2147483648 does not.
    const uint64_t limit = negative ? positiveLimit + 1 : positiveLimit;
    for (const char ch : text) {
        if (!isDigit(ch)) return std::nullopt;
        const auto digit = static_cast<uint64_t>(ch - '0');
        // Tests before multiplying, so magnitude can neither pass the limit nor wrap. For
        // INT32_MAX, 214748364 followed by 7 is compared with 2147483640 / 10 = 214748364 and
        // passes; followed by 8 it is compared with 214748363 and fails.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<int64_t>(magnitude);
    // -(2^63) has no positive counterpart; build it without overflow.
    return magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
}

// A floating-point text rewritten as "[-]digits[.digits][e[-]digits]" for from_chars, with the
// power of ten of its first significant digit (to tell overflow from underflow).
struct Normalized {
    std::string text;
    int64_t magnitude = 0;
    bool negative = false;
};

std::optional<Normalized> normalize(std::string_view text, const Culture& culture) {
    Normalized n;
    n.negative = readSign(text, culture);
    // Only a minus is written out: from_chars does not accept a leading plus, so readSign() drops
    // it.
    if (n.negative) n.text.push_back('-');
    bool anyDigit = false;
    bool seenSignificant = false;
    int64_t integerDigits = 0;  // significant digits before the point
    int64_t leadingFractionZeros = 0;
    while (!text.empty()) {
        if (isDigit(text.front())) {
            anyDigit = true;
            if (text.front() != '0') seenSignificant = true;
            if (seenSignificant) ++integerDigits;
            n.text.push_back(text.front());
            text.remove_prefix(1);
        } else if (anyDigit && consume(text, culture.groupSeparator)) {
            // Group separators may stand anywhere after the first digit of the integer part.
        } else {
            break;
        }
    }
    if (consume(text, culture.decimalSeparator)) {
        n.text.push_back('.');
        while (!text.empty() && isDigit(text.front())) {
            anyDigit = true;
            if (text.front() != '0') seenSignificant = true;
            if (!seenSignificant) ++leadingFractionZeros;
            n.text.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    if (!anyDigit) return std::nullopt;
    int64_t exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        std::string_view rest = text.substr(1);
        const bool negativeExponent = readSign(rest, culture);
        if (rest.empty() || !isDigit(rest.front())) return std::nullopt;
        n.text += negativeExponent ? "e-" : "e";
        while (!rest.empty() && isDigit(rest.front())) {
            n.text.push_back(rest.front());
            // Every exponent digit goes into the text for from_chars, but the number kept here
            // stops growing at seven digits, so a long exponent cannot overflow int64.
            if (exponent < 1'000'000) exponent = exponent * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        if (negativeExponent) exponent = -exponent;
        text = rest;
    }
    if (!text.empty()) return std::nullopt;
    // Read as 0.ddd times a power of ten, the value has this power: "1.5e3" gives 3 + 1 = 4,
    // "0.00123" gives 0 - 2 = -2.
    n.magnitude = exponent + (integerDigits > 0 ? integerDigits : -leadingFractionZeros);
    return n;
}

std::optional<double> parseFloating(std::string_view text, const Culture& culture) {
    text = trim(text);
    // The symbols are compared before normalize(), which needs at least one digit and would refuse
    // them.
    if (text == culture.nanSymbol) return std::numeric_limits<double>::quiet_NaN();
    if (text == culture.positiveInfinitySymbol) return std::numeric_limits<double>::infinity();
    if (text == culture.negativeInfinitySymbol) return -std::numeric_limits<double>::infinity();
    const std::optional<Normalized> n = normalize(text, culture);
    if (!n) return std::nullopt;
    double value = 0;
    const char* begin = n->text.data();
    const char* end = begin + n->text.size();
    const auto result = std::from_chars(begin, end, value);
    // from_chars reports overflow and underflow with the same code, so the magnitude decides:
    // "1e400" has 401 and fails, "1e-400" has -399 and reads as zero with its sign kept.
    if (result.ec == std::errc::result_out_of_range) {
        if (n->magnitude > 0) return std::nullopt;  // too large for a double
        return n->negative ? -0.0 : 0.0;            // too small: reads as zero
    }
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> parseInt32(std::string_view text, const Culture& culture) {
    // The limit keeps the value inside int32, so the cast below loses nothing.
    const auto value = parseInteger(text, culture, INT32_MAX);
    if (!value) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<int64_t> parseInt64(std::string_view text, const Culture& culture) {
    return parseInteger(text, culture, INT64_MAX);
}

std::optional<float> parseFloat(std::string_view text, const Culture& culture) {
    const std::optional<double> value = parseFloating(text, culture);
    if (!value) return std::nullopt;
    // A finite double past the float range would be undefined to convert; it is an overflow.
    if (std::isfinite(*value) && std::fabs(*value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> parseDouble(std::string_view text, const Culture& culture) {
    return parseFloating(text, culture);
}

}  // namespace engine::text

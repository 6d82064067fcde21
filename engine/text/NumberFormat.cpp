/*
 * Formats integers and floating-point values by standard or custom numeric formats. The public
 * functions reduce each value to a common call, which parses the format and sends custom ones to
 * formatCustomNumber. Plain decimal and hexadecimal integers are written directly; other standard
 * forms go through a DecimalNumber that formatStandard rounds before an append function lays out
 * its digits. Rounding has to come first, because the append functions write digits without
 * rounding them.
 */
#include "engine/text/NumberFormat.h"

#include <cmath>

#include "engine/text/CustomNumberFormat.h"
#include "engine/text/DecimalNumber.h"

namespace engine::text {
namespace {

constexpr int32_t kDoublePrecision = 15;
constexpr int32_t kFloatPrecision = 7;

// A standard format: its letter and precision (-1 when absent). letter 0 means custom.
struct Standard {
    char letter = 0;
    int32_t precision = -1;
};

// Accepts a letter with at most two digits: "N2" gives {'N', 2}. Longer or different text, such as
// "N100" or "0.00", returns letter 0 and is treated as custom. The empty format means G.
Standard parseStandard(std::string_view format) {
    if (format.empty()) return {'G', -1};
    const char ch = format[0];
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return {};
    int32_t precision = -1;
    size_t i = 1;
    for (; i < format.size() && i < 3 && format[i] >= '0' && format[i] <= '9'; ++i) {
        // The first digit replaces the -1 that marks an absent precision, so "F0" differs from
        // "F".
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    if (i != format.size()) return {};
    return {ch, precision};
}

char upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

void appendExponent(std::string& out, int32_t exponent, char letter, size_t minDigits,
                    const Culture& culture) {
    out.push_back(letter);
    out += exponent < 0 ? culture.negativeSign : culture.positiveSign;
    std::string digits = std::to_string(exponent < 0 ? -static_cast<int64_t>(exponent) : exponent);
    // Pads with zeros only: exponent 5 becomes "E+005" with a minimum of 3 and "E+05" with 2.
    if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Integer part (grouped by three when asked) and `decimals` fraction digits.
void appendFixed(std::string& out, const DecimalNumber& n, int32_t decimals, bool groups,
                 const Culture& culture) {
    size_t next = 0;
    // Supplies zeros once the digits run out, since trailing zeros are not stored: 1200 is "12"
    // with scale 4.
    auto take = [&]() { return next < n.digits.size() ? n.digits[next++] : '0'; };
    if (n.scale > 0) {
        for (int32_t pos = n.scale; pos > 0; --pos) {
            out.push_back(take());
            // pos - 1 is the number of integer digits still to come, so 1234567 gets separators
            // when 6 and 3 remain: "1,234,567".
            if (groups && pos > 1 && (pos - 1) % 3 == 0) out += culture.groupSeparator;
        }
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out += culture.decimalSeparator;
        int32_t pos = n.scale;
        // A negative scale means zeros between the point and the first digit: 0.05 is "5" with
        // scale -1, so one zero is written before the 5. These zeros use up decimals too.
        for (; pos < 0 && decimals > 0; ++pos, --decimals) out.push_back('0');
        for (; decimals > 0; --decimals) out.push_back(take());
    }
}

void appendScientific(std::string& out, const DecimalNumber& n, int32_t digits, char letter,
                      const Culture& culture) {
    size_t next = 0;
    auto take = [&]() { return next < n.digits.size() ? n.digits[next++] : '0'; };
    out.push_back(take());
    // `digits` includes the one before the point, so 1 means no fraction and no separator.
    if (digits != 1) out += culture.decimalSeparator;
    while (--digits > 0) out.push_back(take());
    // Zero has scale 0, which would otherwise print an exponent of -1.
    appendExponent(out, n.isZero() ? 0 : n.scale - 1, letter, 3, culture);
}

void appendGeneral(std::string& out, const DecimalNumber& n, int32_t maxDigits, char letter,
                   const Culture& culture) {
    int32_t digPos = n.scale;
    // 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and becomes "1E-05". At the
    // upper end, 1E+07 has scale 8, over the 7 digits of a float.
    const bool scientific = digPos > maxDigits || digPos < -3;
    // Puts a single digit before the point; the exponent is still taken from n.scale below.
    if (scientific) digPos = 1;
    size_t next = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) out.push_back(next < n.digits.size() ? n.digits[next++] : '0');
    } else {
        out.push_back('0');
    }
    // The separator appears only if fraction digits remain, so 15 prints without one.
    if (next < n.digits.size() || digPos < 0) {
        out += culture.decimalSeparator;
        for (; digPos < 0; ++digPos) out.push_back('0');
        out.append(n.digits, next);
    }
    if (scientific) appendExponent(out, n.scale - 1, letter == 'g' ? 'e' : 'E', 2, culture);
}

// N, F, E and G over a decimal number; `precision` is the number's own digit count (the
// default of G). nullopt for a letter these do not know.
std::optional<std::string> formatStandard(DecimalNumber n, Standard f, int32_t precision,
                                          const Culture& culture) {
    std::string out;
    switch (upper(f.letter)) {
        case 'F':
        case 'N': {
            const int32_t decimals = f.precision < 0 ? culture.numberDecimalDigits : f.precision;
            // Counts digits up to the last decimal: 2.675 has scale 1, so two decimals keep 3
            // digits and give "2.68". The sign is read after rounding, so -0.001 with two decimals
            // prints "0.00" without a minus.
            n.round(n.scale + decimals);
            if (n.negative) out += culture.negativeSign;
            appendFixed(out, n, decimals, upper(f.letter) == 'N', culture);
            return out;
        }
        case 'E': {
            // The default is six decimals, plus the digit before the point.
            const int32_t digits = (f.precision < 0 ? 6 : f.precision) + 1;
            n.round(digits);
            if (n.negative) out += culture.negativeSign;
            appendScientific(out, n, digits, f.letter, culture);
            return out;
        }
        case 'G': {
            // A precision of 0 counts as absent, so "G0" equals "G".
            const int32_t digits = f.precision < 1 ? precision : f.precision;
            n.round(digits);
            if (n.negative) out += culture.negativeSign;
            appendGeneral(out, n, digits, f.letter, culture);
            return out;
        }
        default:
            // Letters with no meaning for the value end here, such as R on an integer or D and X
            // on a double.
            return std::nullopt;
    }
}

// Every integer type goes through here by magnitude, sign and width (for X on negatives).
std::optional<std::string> formatInteger(uint64_t magnitude, bool negative, int bits, int32_t precision,
                                         std::string_view format, const Culture& culture) {
    const Standard f = parseStandard(format);
    if (f.letter == 0)
        return formatCustomNumber(DecimalNumber::fromInteger(magnitude, negative), format, culture);
    const char letter = upper(f.letter);
    // G without a precision prints every digit and never turns to E notation. With one it goes
    // through formatStandard, so 12345 as "G3" gives "1.23E+04".
    if (letter == 'D' || (letter == 'G' && f.precision < 1)) {
        std::string digits = std::to_string(magnitude);
        if (letter == 'D' && f.precision > static_cast<int32_t>(digits.size())) {
            // The precision counts digits only, so -5 as "D3" is "-005".
            digits.insert(0, f.precision - digits.size(), '0');
        }
        return negative ? culture.negativeSign + digits : digits;
    }
    if (letter == 'X') {
        // Negative values show their two's complement in the type's width.
        uint64_t bitsValue = negative ? 0 - magnitude : magnitude;
        // Cuts the 64-bit complement to the type's width: -1 as a 32-bit value prints FFFFFFFF,
        // not sixteen F's.
        if (bits == 32) bitsValue &= 0xFFFF'FFFFull;
        static constexpr char kUpper[] = "0123456789ABCDEF";
        static constexpr char kLower[] = "0123456789abcdef";
        const char* table = f.letter == 'X' ? kUpper : kLower;
        std::string out;
        // Runs at least once so that zero prints "0".
        do {
            out.insert(out.begin(), table[bitsValue & 0xF]);
            bitsValue >>= 4;
        } while (bitsValue != 0);
        if (f.precision > static_cast<int32_t>(out.size())) out.insert(0, f.precision - out.size(), '0');
        return out;
    }
    return formatStandard(DecimalNumber::fromInteger(magnitude, negative), f, precision, culture);
}

uint64_t magnitudeOf(int64_t value) {
    // Negating in unsigned arithmetic is defined for the lowest int64_t too, whose magnitude does
    // not fit the signed type.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Doubles and floats: `precision` is 15 or 7 significant digits, `wide` 17 or 9 (for the
// round-trip form and long E and G precisions).
std::optional<std::string> formatFloating(double value, int32_t precision, int32_t wide, bool isFloat,
                                          std::string_view format, const Culture& culture) {
    // Handled before the format is parsed, so these values print their symbol under any format,
    // even an invalid one. The digit conversion below needs a finite value.
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
    const Standard f = parseStandard(format);
    if (f.letter == 0)
        return formatCustomNumber(DecimalNumber::fromDouble(value, precision), format, culture);
    const char letter = upper(f.letter);
    if (letter == 'R') {
        // The short form when it reads back to the same value, else the wide one.
        DecimalNumber n = DecimalNumber::fromDouble(value, precision);
        const double back = n.toDouble();
        // A float is compared as a float, because its double widening rarely equals the short
        // decimal: 0.1f passes as "0.1". The double 0.1 + 0.2 reads back from 15 digits as 0.3,
        // fails, and prints "0.30000000000000004".
        const bool same = isFloat ? static_cast<float>(back) == static_cast<float>(value) : back == value;
        if (!same) n = DecimalNumber::fromDouble(value, wide);
        return formatStandard(n, {f.letter == 'R' ? 'G' : 'g', -1}, same ? precision : wide, culture);
    }
    int32_t digits = precision;
    // E counts decimals, one fewer than its digits: for a double, E14 still fits the 15 digits and
    // E15 takes the wide form. F and N always start from the short form.
    if (letter == 'E' && f.precision > precision - 1) digits = wide;
    if (letter == 'G' && f.precision > precision) digits = wide;
    return formatStandard(DecimalNumber::fromDouble(value, digits), f, precision, culture);
}

}  // namespace

std::optional<std::string> formatInt32(int32_t value, std::string_view format, const Culture& culture) {
    return formatInteger(magnitudeOf(value), value < 0, 32, 10, format, culture);
}

std::optional<std::string> formatInt64(int64_t value, std::string_view format, const Culture& culture) {
    return formatInteger(magnitudeOf(value), value < 0, 64, 19, format, culture);
}

std::optional<std::string> formatUInt64(uint64_t value, std::string_view format, const Culture& culture) {
    return formatInteger(value, false, 64, 20, format, culture);
}

std::optional<std::string> formatDouble(double value, std::string_view format, const Culture& culture) {
    return formatFloating(value, kDoublePrecision, 17, false, format, culture);
}

std::optional<std::string> formatFloat(float value, std::string_view format, const Culture& culture) {
    // Widening a float to double is exact, so the digits are rounded from the float's own value.
    return formatFloating(value, kFloatPrecision, 9, true, format, culture);
}

}  // namespace engine::text

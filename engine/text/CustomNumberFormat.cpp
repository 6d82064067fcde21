/*
 * Writes a decimal number by a custom pattern, reading the chosen pattern section twice. The first
 * reading counts placeholders and scaling; the number is then scaled and rounded to what they can
 * show, and the second reading puts out digits and literals. Both readings must treat quotes,
 * escapes and exponents alike, or the counted positions no longer fit the output. The number's
 * digits stand for a fraction 0.ddd times ten to the power of its scale, so a positive scale is
 * the count of integer digits.
 */
#include "engine/text/CustomNumberFormat.h"

#include <climits>

namespace engine::text {
namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// substr() shortens itself near the end of the pattern, so no length check is needed as long as i
// is within it.
bool isPerMille(std::string_view format, size_t i) { return format.substr(i, kPerMille.size()) == kPerMille; }

// Offset of section `wanted` (0 positive, 1 negative, 2 zero); an absent or empty section
// falls back to the first one.
size_t findSection(std::string_view format, int wanted) {
    if (wanted == 0) return 0;
    // Counts wanted down at each separator, skipping semicolons that are quoted or escaped. In
    // "0;(0);-" section 1 starts at offset 2 and section 2 at 6; in "0;;-" section 1 is empty and
    // gives 0.
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (ch == '\'' || ch == '"') {
            while (++i < format.size() && format[i] != ch) {
            }
        } else if (ch == '\\') {
            ++i;
        } else if (ch == ';') {
            if (--wanted != 0) continue;
            if (i + 1 < format.size() && format[i + 1] != ';') return i + 1;
            return 0;
        }
    }
    return 0;
}

// What one section asks for, read before any output.
struct Layout {
    int32_t digitCount = 0;          // placeholders, integer and fraction
    int32_t decimalPos = -1;         // placeholders before the decimal point
    // INT32_MAX stands for no '0' at all; it is never below decimalPos, so no integer zeros are
    // forced.
    int32_t firstDigit = INT32_MAX;  // index of the first '0'
    int32_t lastDigit = 0;           // index after the last '0'
    int32_t scaleAdjust = 0;         // powers of ten from %, ‰ and scaling commas
    bool groups = false;
    bool scientific = false;
};

// For "#,##0.00" this gives digitCount 6, decimalPos 4, firstDigit 3, lastDigit 6 and groups true.
Layout readLayout(std::string_view format, size_t start) {
    Layout l;
    int32_t thousandPos = -1;
    int32_t thousandCount = 0;
    for (size_t i = start; i < format.size() && format[i] != ';'; ++i) {
        const char ch = format[i];
        switch (ch) {
            case '#':
                ++l.digitCount;
                break;
            case '0':
                if (l.firstDigit == INT32_MAX) l.firstDigit = l.digitCount;
                ++l.digitCount;
                l.lastDigit = l.digitCount;
                break;
            case '.':
                if (l.decimalPos < 0) l.decimalPos = l.digitCount;
                break;
            case ',':
                // A comma counts only after a placeholder and before the point. Commas at the same
                // position add up; a comma at a new position proves that the earlier one stood
                // between digits, so it means grouping. "0,," scales by 10^-6 and shows 12000000
                // as 12, while "#,#," both groups and divides by 1000.
                if (l.digitCount > 0 && l.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == l.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        l.groups = true;
                    }
                    thousandPos = l.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                l.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (++i < format.size() && format[i] != ch) {
                }
                break;
            case '\\':
                ++i;
                break;
            case 'E':
            case 'e': {
                const size_t next = i + 1;
                const bool signedExp = next + 1 < format.size() &&
                                       (format[next] == '+' || format[next] == '-') &&
                                       format[next + 1] == '0';
                // An E without a zero behind it, directly or after a sign, is a literal. Otherwise
                // its zeros are skipped here so that they do not count as placeholders: "0.0E+00"
                // has two.
                if ((next < format.size() && format[next] == '0') || signedExp) {
                    l.scientific = true;
                    i = signedExp ? next + 1 : next;
                    while (i + 1 < format.size() && format[i + 1] == '0') ++i;
                }
                break;
            }
            default:
                if (isPerMille(format, i)) {
                    l.scaleAdjust += 3;
                    i += kPerMille.size() - 1;
                }
                break;
        }
    }
    // Must come before the comma test below, which compares against decimalPos to recognise
    // trailing commas.
    if (l.decimalPos < 0) l.decimalPos = l.digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == l.decimalPos) {
            l.scaleAdjust -= thousandCount * 3;
        } else {
            l.groups = true;
        }
    }
    return l;
}

void appendExponent(std::string& out, int32_t exponent, char letter, int32_t minDigits, bool positiveSign,
                    const Culture& culture) {
    out.push_back(letter);
    if (exponent < 0) {
        out += culture.negativeSign;
    } else if (positiveSign) {
        out += culture.positiveSign;
    }
    // Widened first, because negating the smallest int32_t would overflow.
    std::string digits = std::to_string(exponent < 0 ? -static_cast<int64_t>(exponent) : exponent);
    if (static_cast<int32_t>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

}  // namespace

std::string formatCustomNumber(DecimalNumber number, std::string_view format, const Culture& culture) {
    // Zero is tested before the sign, so a negative zero uses the zero section.
    size_t section = findSection(format, number.isZero() ? 2 : number.negative ? 1 : 0);
    Layout l;
    // Runs at most twice: the second time the number is zero and leaves before it could be scaled
    // again.
    while (true) {
        l = readLayout(format, section);
        if (number.isZero()) break;
        number.scale += l.scaleAdjust;
        // The argument is the number of digits to keep. For 1234.567 with "0.00" it is 4 + 3 - 1 =
        // 6, giving 1234.57; in scientific form every placeholder is one significant digit.
        number.round(l.scientific ? l.digitCount : number.scale + l.digitCount - l.decimalPos);
        if (number.isZero()) {
            // Rounded to zero: the zero section applies when there is one.
            const size_t zeroSection = findSection(format, 2);
            if (zeroSection != section) {
                section = zeroSection;
                continue;
            }
        }
        break;
    }

    // Positions from here on count integer places left of the decimal point (positive) and
    // fraction places right of it (zero and below).
    const int32_t firstDigit = l.firstDigit < l.decimalPos ? l.decimalPos - l.firstDigit : 0;
    // For "#,##0.00" firstDigit is 1 and lastDigit is -2, so zeros are forced from the units place
    // to the second decimal.
    const int32_t lastDigit = l.lastDigit > l.decimalPos ? l.decimalPos - l.lastDigit : 0;
    int32_t digPos = 0;
    int32_t adjust = 0;  // integer digits with no placeholder (>0) or placeholders with no digit (<0)
    if (l.scientific) {
        // The exponent absorbs the scale, so the integer placeholders are filled exactly and
        // adjust stays 0.
        digPos = l.decimalPos;
    } else {
        digPos = number.scale > l.decimalPos ? number.scale : l.decimalPos;
        // 1234 with "0" gives 3 digits too many; 5 with "000" gives -2, two placeholders to fill.
        adjust = number.scale - l.decimalPos;
    }

    std::string out;
    // Only the first section gets the sign; the others spell their own.
    if (number.negative && section == 0) out += culture.negativeSign;
    size_t next = 0;  // next digit of number.digits
    bool decimalWritten = false;
    bool scientificPending = l.scientific;
    // Returns '\0', not '0', once the digits run out, so that the caller decides whether a zero is
    // due.
    auto takeDigit = [&]() -> char { return next < number.digits.size() ? number.digits[next++] : '\0'; };
    auto emitDigit = [&](char ch) {
        out.push_back(ch);
        // Uses the place of the digit just written, so callers lower digPos only afterwards. In
        // 1234567 the separator follows places 7 and 4: 1,234,567.
        if (l.groups && digPos > 1 && (digPos - 1) % 3 == 0) out += culture.groupSeparator;
    };

    for (size_t i = section; i < format.size() && format[i] != ';'; ++i) {
        char ch = format[i];
        // The point is included for patterns with no integer placeholder: ".0" shows 12.5 as 12.5,
        // with the 12 written when the point is met.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // Integer digits beyond the placeholders all go before the first placeholder.
            while (adjust > 0) {
                const char d = takeDigit();
                emitDigit(d ? d : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char d = '\0';
                // No digit exists for this place yet. 5 with "#000" prints nothing for '#', then
                // two zeros, then the 5. The zeros after the point in 0.05 also come from here, as
                // its scale is -1.
                if (adjust < 0) {
                    ++adjust;
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    d = takeDigit();
                    // Past the last digit, zeros continue only as far as the last '0': 1.5 with
                    // "0.00#" gives 1.50.
                    if (!d && digPos > lastDigit) d = '0';
                }
                if (d) emitDigit(d);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // Written only if a '0' follows it or digits are left for the '#' places, so
                // "0.##" shows 2 as "2", without a bare point.
                if (lastDigit < 0 || (l.decimalPos < l.digitCount && next < number.digits.size())) {
                    out += culture.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%':
                out += culture.percentSymbol;
                break;
            // readLayout() has already turned commas into grouping or scaling.
            case ',':
                break;
            case '\'':
            case '"':
                while (++i < format.size() && format[i] != ch) out.push_back(format[i]);
                break;
            case '\\':
                if (i + 1 < format.size()) out.push_back(format[++i]);
                break;
            case 'E':
            case 'e': {
                const size_t n = i + 1;
                const bool hasSign = n < format.size() && (format[n] == '+' || format[n] == '-');
                const size_t zeroAt = hasSign ? n + 1 : n;
                if (zeroAt >= format.size() || format[zeroAt] != '0') {
                    out.push_back(ch);
                    break;
                }
                size_t end = zeroAt;
                while (end < format.size() && format[end] == '0') ++end;
                if (!scientificPending) {
                    // Only the first exponent is live; later ones print as they stand.
                    out.append(format.substr(i, end - i));
                } else {
                    const auto zeros = static_cast<int32_t>(end - zeroAt);
                    // 1234 with "0.0E+0" has scale 4 and one integer placeholder, so the exponent
                    // is 3 and the result 1.2E+3.
                    const int32_t exponent = number.isZero() ? 0 : number.scale - l.decimalPos;
                    appendExponent(out, exponent, ch, zeros > 10 ? 10 : zeros, hasSign && format[n] == '+',
                                   culture);
                    scientificPending = false;
                }
                // The loop's own increment then moves on to the first character after the zeros.
                i = end - 1;
                break;
            }
            default:
                if (isPerMille(format, i)) {
                    out += kPerMille;
                    i += kPerMille.size() - 1;
                } else {
                    out.push_back(ch);
                }
                break;
        }
    }
    return out;
}

}  // namespace engine::text

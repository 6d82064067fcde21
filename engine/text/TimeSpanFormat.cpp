/*
 * Formats a time span by a standard or custom format string. The constant forms go straight to
 * TimeSpan::toString(); the others split the span into a sign and unsigned parts, which are then
 * written in the fixed "g" or "G" layout or by a scanner that walks the custom format. The scanner
 * appends as it goes and may fail midway, so its output counts only when it returns true.
 */
#include "engine/text/TimeSpanFormat.h"
#include "engine/text/CustomFormatTokens.h"

namespace engine::text {
namespace {

struct Parts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction;  // fraction in ticks, 0..9999999
};

// Each part is the remainder within the next larger unit, except days, which take all that is
// left. A span of -90 minutes gives negative = true, 1 hour and 30 minutes.
Parts partsOf(const TimeSpan& value) {
    const int64_t ticks = value.ticks();
    // The magnitude as unsigned, so that minValue() has one too.
    const uint64_t m = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    return {ticks < 0,
            m / TimeSpan::TicksPerDay,
            m / TimeSpan::TicksPerHour % 24,
            m / TimeSpan::TicksPerMinute % 60,
            m / TimeSpan::TicksPerSecond % 60,
            m % TimeSpan::TicksPerSecond};
}

// Each pass handles one token at i and sets n to the number of format characters it used. The sign
// in p is not consulted, so a caller who needs it must write it separately.
bool formatCustom(std::string& out, const Parts& p, std::string_view f) {
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        size_t n = repeatCount(f, i);
        switch (ch) {
            case 'd':
                if (n > 8) return false;
                appendNumber(out, p.days, n);
                break;
            case 'h':
            case 'm':
            case 's':
                if (n > 2) return false;
                appendNumber(out, ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds, n);
                break;
            case 'f':
            case 'F': {
                if (n > 7) return false;
                uint64_t fraction = p.fraction;
                // Drops the digits beyond the requested precision by truncation, not rounding:
                // 1234567 ticks with "fff" is divided by ten four times and leaves 123.
                for (size_t k = n; k < 7; ++k) fraction /= 10;
                std::string digits;
                appendNumber(digits, fraction, n);
                // 'F' drops trailing zeros and may write nothing at all; a literal point placed
                // before it in the format stays.
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                }
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                n = appendQuoted(f, i, out);
                if (n == 0) return false;  // unclosed quote
                break;
            }
            case '%':
                // '%' lets a one-letter custom format be written, since formatTimeSpan() refuses a
                // lone "h" but takes "%h". The recursive call gets just that one character, and
                // refusing a second '%' keeps the recursion one level deep.
                if (i + 1 >= f.size() || f[i + 1] == '%') return false;
                if (!formatCustom(out, p, f.substr(i + 1, 1))) return false;
                n = 2;
                break;
            case '\\':
                if (i + 1 >= f.size()) return false;
                out.push_back(f[i + 1]);
                n = 2;
                break;
            default:
                return false;  // literals must be quoted or escaped
        }
        i += n;
    }
    return true;
}

}  // namespace

std::optional<std::string> formatTimeSpan(const TimeSpan& value, std::string_view format,
                                          const Culture& culture) {
    if (format.empty() || format == "c" || format == "t" || format == "T") return value.toString();
    const Parts p = partsOf(value);
    std::string out;
    if (format == "g" || format == "G") {
        const bool full = format == "G";
        if (p.negative) out += '-';
        // For 1 day, 2 hours, 3 minutes and 4.5 seconds with "." as separator, "g" gives
        // "1:2:03:04.5" and "G" gives "1:02:03:04.5000000".
        if (full || p.days != 0) {
            appendNumber(out, p.days, 1);
            out += ':';
        }
        appendNumber(out, p.hours, full ? 2 : 1);
        out += ':';
        appendNumber(out, p.minutes, 2);
        out += ':';
        appendNumber(out, p.seconds, 2);
        if (full || p.fraction != 0) {
            std::string digits;
            appendNumber(digits, p.fraction, 7);
            if (!full) {
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
            }
            out += culture.decimalSeparator;
            out += digits;
        }
        return out;
    }
    if (format.size() == 1) return std::nullopt;  // a single letter that is not a standard format
    if (!formatCustom(out, p, format)) return std::nullopt;
    return out;
}

}  // namespace engine::text

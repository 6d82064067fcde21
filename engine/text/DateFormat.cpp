/*
 * Turns a date and time into text in two stages. formatDateTime expands a one-letter format into a
 * full pattern through standardPattern, or takes a longer format as it stands, and formatCustom
 * then walks the pattern from left to right, appending to one output string. A false from that
 * walk becomes nullopt and the partly built text is dropped. Names, separators and designators
 * come from the chosen culture, while the z letters read the wall clock and not the value.
 */
#include "engine/text/DateFormat.h"

#include "engine/text/WallClock.h"
#include "engine/text/CustomFormatTokens.h"

namespace engine::text {
namespace {

// The pattern of a standard format letter, or empty for an unknown one. `invariant` tells
// whether the pattern is fixed (formatted with the invariant culture).
std::string standardPattern(char letter, const Culture& c, bool& invariant) {
    // These letters depend on the culture. An unknown letter ends with the flag true, but its
    // empty pattern makes the caller stop before reading it.
    invariant = false;
    switch (letter) {
        case 'd':
            return c.shortDatePattern;
        case 'D':
            return c.longDatePattern;
        case 'f':
            return c.longDatePattern + " " + c.shortTimePattern;
        case 'F':
            return c.longDatePattern + " " + c.longTimePattern;
        case 'g':
            return c.shortDatePattern + " " + c.shortTimePattern;
        case 'G':
            return c.shortDatePattern + " " + c.longTimePattern;
        case 'm':
        case 'M':
            return c.monthDayPattern;
        case 't':
            return c.shortTimePattern;
        case 'T':
            return c.longTimePattern;
        case 'y':
        case 'Y':
            return c.yearMonthPattern;
        default:
            break;
    }
    invariant = true;
    switch (letter) {
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // GMT needs its quotes, since a bare M would be replaced by the month number.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        default:
            return {};
    }
}

// Offset of the wall clock's local time from UTC, in whole minutes.
int64_t localOffsetMinutes() {
    const TimeSpan offset = WallClock::utcOffset();
    return offset.ticks() / TimeSpan::TicksPerMinute;
}

// Returns false for a malformed pattern, possibly after writing part of the text to out. In each
// turn n is the number of pattern characters used, and it must end up at least 1 or the loop would
// not advance.
bool formatCustom(std::string& out, const DateTime& t, std::string_view f, const Culture& c) {
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        size_t n = 1;
        switch (ch) {
            case 'h': {
                n = repeatCount(f, i);
                // Hours 0 and 12 both leave 0 and are shown as 12, while 13 becomes 1.
                const int32_t h = t.hour() % 12;
                appendNumber(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                n = repeatCount(f, i);
                appendNumber(out, t.hour(), n >= 2 ? 2 : 1);
                break;
            case 'm':
                n = repeatCount(f, i);
                appendNumber(out, t.minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                n = repeatCount(f, i);
                appendNumber(out, t.second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                n = repeatCount(f, i);
                if (n > 7) return false;
                // The fraction has seven digits, and dropping the last 7 - n truncates instead of
                // rounding: 1,234,567 ticks under fff give 123. Padding to n digits keeps leading
                // zeros, so 50,000 ticks give 005.
                int64_t fraction = t.ticks() % TimeSpan::TicksPerSecond;
                for (size_t k = n; k < 7; ++k) fraction /= 10;
                std::string digits;
                appendNumber(digits, fraction, n);
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // An empty 'F' part also drops the decimal point just before it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                n = repeatCount(f, i);
                const std::string& designator = t.hour() < 12 ? c.amDesignator : c.pmDesignator;
                if (n == 1) {
                    if (!designator.empty()) out.push_back(designator[0]);
                } else {
                    out += designator;
                }
                break;
            }
            case 'd':
                n = repeatCount(f, i);
                if (n <= 2) {
                    appendNumber(out, t.day(), n);
                } else {
                    // The name tables start with Sunday at index 0, matching DateTime::dayOfWeek.
                    const auto dow = static_cast<size_t>(t.dayOfWeek());
                    out += n == 3 ? c.abbreviatedDayNames[dow] : c.dayNames[dow];
                }
                break;
            case 'M':
                n = repeatCount(f, i);
                if (n <= 2) {
                    appendNumber(out, t.month(), n);
                } else {
                    const auto month = static_cast<size_t>(t.month() - 1);
                    out += n == 3 ? c.abbreviatedMonthNames[month] : c.monthNames[month];
                }
                break;
            case 'y':
                n = repeatCount(f, i);
                // One or two letters keep just the last two digits: 2005 gives 5 under y and 05
                // under yy.
                appendNumber(out, n <= 2 ? t.year() % 100 : t.year(), n);
                break;
            case 'g':
                n = repeatCount(f, i);
                out += "A.D.";
                break;
            case 'z': {
                n = repeatCount(f, i);
                const int64_t minutes = localOffsetMinutes();
                // The sign is written separately, so hours and minutes come from the absolute
                // value: -330 minutes give -05:30 under zzz and -5 under z.
                const int64_t magnitude = minutes < 0 ? -minutes : minutes;
                out.push_back(minutes < 0 ? '-' : '+');
                appendNumber(out, magnitude / 60, n == 1 ? 1 : 2);
                if (n >= 3) {
                    out += ':';
                    appendNumber(out, magnitude % 60, 2);
                }
                break;
            }
            case 'K':
                break;  // naive times carry no offset
            case ':':
                out += c.timeSeparator;
                break;
            case '/':
                out += c.dateSeparator;
                break;
            case '\'':
            case '"': {
                n = appendQuoted(f, i, out);
                if (n == 0) return false;  // unclosed quote
                break;
            }
            case '%': {
                // "%x" formats the single custom letter x.
                if (i + 1 >= f.size() || f[i + 1] == '%') return false;
                // The nested call treats the character as a custom letter, so %d gives the day
                // number where a plain d means the short date pattern.
                if (!formatCustom(out, t, f.substr(i + 1, 1), c)) return false;
                n = 2;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) return false;
                out.push_back(f[i + 1]);
                n = 2;
                break;
            default:
                out.push_back(ch);
                break;
        }
        i += n;
    }
    return true;
}

}  // namespace

std::optional<std::string> formatDateTime(const DateTime& value, std::string_view format,
                                          const Culture& culture) {
    std::string pattern(format);
    const Culture* c = &culture;
    // Only format changes here; the one-letter branch below then fills pattern, so an empty
    // pattern is not formatted.
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        bool invariant = false;
        pattern = standardPattern(format[0], culture, invariant);
        if (pattern.empty()) return std::nullopt;
        // Fixed patterns must not vary with the caller's culture, for example in the day and month
        // names of r.
        if (invariant) c = &Culture::invariant();
    }
    std::string out;
    if (!formatCustom(out, value, pattern, *c)) return std::nullopt;
    return out;
}

}  // namespace engine::text

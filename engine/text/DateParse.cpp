/*
 * Reads a date, a time or both from loosely laid out text. chunks cuts the text into pieces, and
 * parseDateTime sorts each piece by its look: an AM/PM designator first, then a time if it holds a
 * time separator, otherwise a date. Each kind may occur once, in any order, and one unreadable
 * piece fails the whole parse. parseDate and parseTime check shape and digit counts, leaving
 * ranges such as month 13 or hour 24 to DateTime::tryCreate at the end. The pieces are views into
 * the caller's text.
 */
#include "engine/text/DateParse.h"

#include <string>
#include <vector>

#include "engine/text/WallClock.h"

namespace engine::text {
namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// White space separates chunks; so does a comma, unless it stands between digits (a decimal comma).
bool isBreak(std::string_view text, size_t i) {
    if (isSpace(text[i])) return true;
    if (text[i] != ',') return false;
    // The comma in 10:00:01,5 stays inside its chunk, while the one in "31.12.2024, 10:00" is
    // followed by a space and splits.
    return !(i > 0 && isDigit(text[i - 1]) && i + 1 < text.size() && isDigit(text[i + 1]));
}
bool isLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// Folds ASCII letters only; other bytes must match exactly.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// Splits at white space, at an ISO 'T' between digits and where letters follow digits.
std::vector<std::string_view> chunks(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    auto flush = [&](size_t end) {
        if (end > start) out.push_back(text.substr(start, end - start));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (isBreak(text, i)) {
            flush(i);
            start = i + 1;
        } else if (ch == 'T' && i > start && isDigit(text[i - 1]) && i + 1 < text.size() &&
                   isDigit(text[i + 1])) {
            flush(i);
            // The T itself is dropped, so 2024-05-01T10:30 gives a date chunk and a time chunk.
            start = i + 1;
        } else if (isLetter(ch) && i > start && isDigit(text[i - 1])) {
            flush(i);
            // Here the letter opens the next chunk: 10:30PM gives 10:30 and PM, and the Z of
            // 10:30Z becomes a chunk that parseDate refuses.
            start = i;
        }
    }
    flush(text.size());
    return out;
}

// The digit count is kept because parseDate reads 05 and 0005 as different years.
struct Number {
    int32_t value = 0;
    size_t digits = 0;
};

// Reads 1..maxDigits digits at text[pos].
std::optional<Number> readNumber(std::string_view text, size_t& pos, size_t maxDigits) {
    // The digit limit, 2 or 4 in the calls below, keeps value far from overflow. On success pos
    // stands just after the last digit; on failure it may have moved too.
    Number n;
    while (pos < text.size() && isDigit(text[pos])) {
        if (++n.digits > maxDigits) return std::nullopt;
        n.value = n.value * 10 + (text[pos++] - '0');
    }
    if (n.digits == 0) return std::nullopt;
    return n;
}

struct Date {
    int32_t year, month, day;
};

enum class Field { Year, Month, Day };

// The order of year, month and day in a culture's short date pattern.
std::vector<Field> dateOrder(const Culture& culture) {
    // A part counts where its letter first appears, so dd.MM.yyyy gives day, month, year. Text in
    // single quotes is skipped.
    std::vector<Field> order;
    auto add = [&](Field f) {
        for (Field seen : order) {
            if (seen == f) return;
        }
        order.push_back(f);
    };
    bool quoted = false;
    for (const char ch : culture.shortDatePattern) {
        if (ch == '\'') quoted = !quoted;
        if (quoted) continue;
        if (ch == 'y') add(Field::Year);
        if (ch == 'M') add(Field::Month);
        if (ch == 'd') add(Field::Day);
    }
    // parseDate indexes three entries, so a pattern lacking a part falls back to a complete order.
    if (order.size() != 3) return {Field::Month, Field::Day, Field::Year};
    return order;
}

bool isDateSeparator(std::string_view text, size_t pos, const Culture& culture, size_t& length) {
    // pos must lie inside text. The culture's separator is tried first because it may be longer
    // than one character, and length tells the caller how far to move.
    const std::string& own = culture.dateSeparator;
    if (!own.empty() && text.substr(pos, own.size()) == own) {
        length = own.size();
        return true;
    }
    const char ch = text[pos];
    length = 1;
    return ch == '/' || ch == '-' || ch == '.';
}

std::optional<Date> parseDate(std::string_view text, const Culture& culture) {
    Number parts[3];
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            size_t length = 0;
            if (pos >= text.size() || !isDateSeparator(text, pos, culture, length)) return std::nullopt;
            pos += length;
        }
        const auto n = readNumber(text, pos, 4);
        if (!n) return std::nullopt;
        parts[i] = *n;
    }
    size_t length = 0;
    if (pos < text.size() && isDateSeparator(text, pos, culture, length)) pos += length;  // "31.12.2024."
    if (pos != text.size()) return std::nullopt;

    std::vector<Field> order = dateOrder(culture);
    // Three or more leading digits cannot be a day or a month, so the culture's order gives way to
    // year first.
    if (parts[0].digits >= 3) order = {Field::Year, Field::Month, Field::Day};
    Date d{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const Number& n = parts[i];
        switch (order[i]) {
            case Field::Year:
                // One or two digits get a century: 29 becomes 2029 and 30 becomes 1930. Longer
                // years are taken literally, so 0029 is the year 29.
                d.year = n.digits <= 2 ? (n.value <= 29 ? 2000 + n.value : 1900 + n.value) : n.value;
                break;
            case Field::Month:
                if (n.digits > 2) return std::nullopt;
                d.month = n.value;
                break;
            case Field::Day:
                if (n.digits > 2) return std::nullopt;
                d.day = n.value;
                break;
        }
    }
    return d;
}

struct Time {
    int32_t hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
};

std::optional<Time> parseTime(std::string_view text, const Culture& culture) {
    Time t;
    size_t pos = 0;
    const std::string_view sep =
        culture.timeSeparator.empty() ? std::string_view(":") : culture.timeSeparator;
    // Moves pos past a separator if one stands there. A colon is accepted whatever the culture
    // uses.
    auto separator = [&]() {
        if (text.substr(pos, sep.size()) == sep) {
            pos += sep.size();
            return true;
        }
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            return true;
        }
        return false;
    };
    const auto hour = readNumber(text, pos, 2);
    if (!hour || !separator()) return std::nullopt;
    const auto minute = readNumber(text, pos, 2);
    if (!minute) return std::nullopt;
    t.hour = hour->value;
    t.minute = minute->value;
    if (pos < text.size() && separator()) {
        const auto second = readNumber(text, pos, 2);
        if (!second) return std::nullopt;
        t.second = second->value;
        const std::string& decimal = culture.decimalSeparator;
        size_t skip = 0;
        if (pos < text.size() && text[pos] == '.')
            skip = 1;
        else if (!decimal.empty() && text.substr(pos, decimal.size()) == decimal)
            skip = decimal.size();
        if (skip > 0) {
            pos += skip;
            // The first digit is worth 1,000,000 ticks and each later one a tenth of the one
            // before: .125 gives 1,000,000 + 200,000 + 50,000 = 1,250,000 ticks.
            int64_t scale = 1'000'000;
            size_t digits = 0;
            while (pos < text.size() && isDigit(text[pos])) {
                // Digits past the seventh are below one tick and are cut.
                if (scale > 0) t.fractionTicks += (text[pos] - '0') * scale;
                scale /= 10;
                ++pos;
                ++digits;
            }
            // A decimal separator without a digit after it is refused.
            if (digits == 0) return std::nullopt;
        }
    }
    if (pos != text.size()) return std::nullopt;
    return t;
}

enum class Designator { None, Am, Pm };

Designator designatorOf(std::string_view text, const Culture& culture) {
    const Culture& inv = Culture::invariant();
    if ((!culture.amDesignator.empty() && equalsIgnoreCase(text, culture.amDesignator)) ||
        equalsIgnoreCase(text, inv.amDesignator)) {
        return Designator::Am;
    }
    if ((!culture.pmDesignator.empty() && equalsIgnoreCase(text, culture.pmDesignator)) ||
        equalsIgnoreCase(text, inv.pmDesignator)) {
        return Designator::Pm;
    }
    return Designator::None;
}

bool hasTimeSeparator(std::string_view text, const Culture& culture) {
    return text.find(':') != std::string_view::npos ||
           (!culture.timeSeparator.empty() && text.find(culture.timeSeparator) != std::string_view::npos);
}

}  // namespace

std::optional<DateTime> parseDateTime(std::string_view text, const Culture& culture) {
    std::optional<Date> date;
    std::optional<Time> time;
    Designator designator = Designator::None;
    for (const std::string_view chunk : chunks(text)) {
        if (const Designator d = designatorOf(chunk, culture); d != Designator::None) {
            if (designator != Designator::None) return std::nullopt;
            designator = d;
        } else if (hasTimeSeparator(chunk, culture)) {
            if (time) return std::nullopt;
            time = parseTime(chunk, culture);
            if (!time) return std::nullopt;
        } else {
            if (date) return std::nullopt;
            date = parseDate(chunk, culture);
            if (!date) return std::nullopt;
        }
    }
    if (!date && !time) return std::nullopt;
    if (designator != Designator::None) {
        // This waits until the loop is done because the designator may come before its time. The
        // hour must fit a 12-hour clock, so 13:00 PM and 0:30 AM are refused.
        if (!time || time->hour < 1 || time->hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 12 AM is hour 0, 12 PM is 12
        // and 3 PM is 15.
        time->hour = time->hour % 12 + (designator == Designator::Pm ? 12 : 0);
    }
    const Time t = time.value_or(Time{});
    std::optional<DateTime> result;
    if (date) {
        result = DateTime::tryCreate(date->year, date->month, date->day, t.hour, t.minute, t.second);
    } else {
        // The clock is read once, so year, month and day belong to the same day even around
        // midnight.
        const DateTime today = WallClock::now().date();
        result = DateTime::tryCreate(today.year(), today.month(), today.day(), t.hour, t.minute, t.second);
    }
    // Impossible values such as 30 February or minute 60 end here.
    if (!result) return std::nullopt;
    // The fraction stays below one second, so it never moves past the day's end.
    return DateTime(result->ticks() + t.fractionTicks);
}

}  // namespace engine::text

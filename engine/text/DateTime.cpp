/*
 * Implements a date and time as a single count of ticks since midnight of 0001-01-01, in the
 * Gregorian calendar for years 1 to 9999. Calendar fields are validated and then converted by
 * dateToTicks; year, month, day and day of year are recomputed from the ticks by dateParts on each
 * call. The arithmetic methods return a new value and throw when the result leaves the range. Text
 * conversion goes through formatDateTime and parseDateTime, with the current culture when none is
 * given.
 */
#include "engine/text/DateTime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/DateFormat.h"
#include "engine/text/DateParse.h"

namespace engine {
namespace {

// Days before each month, indexed by month - 1. The thirteenth entry lets the difference of
// neighbours give December's length too: 365 - 334 = 31.
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// 400 years hold 97 leap days, hence 400 * 365 + 97; the shorter spans add 24 and 1 in the same
// way.
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;
// The number of milliseconds in the whole range, which addScaled uses as an exclusive bound.
constexpr int64_t kMaxMilliseconds = (DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond;

bool validDate(int32_t year, int32_t month, int32_t day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const int32_t* days = DateTime::isLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return day <= days[month] - days[month - 1];
}

// Ticks of midnight of a valid date.
int64_t dateToTicks(int32_t year, int32_t month, int32_t day) {
    const int32_t* days = DateTime::isLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // y counts completed years. For 2024-03-01 the sum is 738,395 + 505 - 20 + 5 + 60 + 1 - 1 =
    // 738,945 days.
    const int64_t y = year - 1;
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

struct DateParts {
    int32_t year, month, day, dayOfYear;
};

DateParts dateParts(int64_t ticks) {
    // Peels off spans of 400, 100, 4 and 1 years. For 31 December 400, n is 146,096 and the
    // century quotient is 4, one too many; capped at 3, it leaves y4 = 24 and y1 = 4, capped at 3
    // again, which gives year 400, day 366.
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    DateParts parts{};
    parts.year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    parts.dayOfYear = static_cast<int32_t>(n + 1);
    // n is now the zero-based day of the year. For 59 the first guess is month 2: a leap year
    // keeps it and gives day 29, while a common year moves on to 1 March.
    const int32_t* days = DateTime::isLeapYear(parts.year) ? kDaysToMonth366 : kDaysToMonth365;
    int32_t month = static_cast<int32_t>(n >> 5) + 1;  // never past the real month: no month is under 32 days
    while (n >= days[month]) ++month;
    parts.month = month;
    parts.day = static_cast<int32_t>(n - days[month - 1] + 1);
    return parts;
}

int64_t timeToTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

bool validTime(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    // Hour 24 and second 60 are refused, so a valid time stays below one day.
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

}  // namespace

DateTime::DateTime(int64_t ticks) : m_ticks(ticks) {
    // Establishes 0 <= m_ticks <= MaxTicks, which addTicks and dateParts rely on.
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime ticks out of range");
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day) {
    if (!validDate(year, month, day)) throw std::out_of_range("DateTime: invalid year, month or day");
    m_ticks = dateToTicks(year, month, day);
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond) {
    if (!validDate(year, month, day) || !validTime(hour, minute, second, millisecond)) {
        throw std::out_of_range("DateTime: invalid date or time component");
    }
    m_ticks = dateToTicks(year, month, day) + timeToTicks(hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::tryCreate(int32_t year, int32_t month, int32_t day, int32_t hour,
                                            int32_t minute, int32_t second, int32_t millisecond) {
    if (!validDate(year, month, day) || !validTime(hour, minute, second, millisecond)) return std::nullopt;
    return DateTime(dateToTicks(year, month, day) + timeToTicks(hour, minute, second, millisecond));
}

bool DateTime::isLeapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int32_t DateTime::daysInMonth(int32_t year, int32_t month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw std::out_of_range("DateTime: bad year or month");
    const int32_t* days = isLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

int32_t DateTime::year() const { return dateParts(m_ticks).year; }
int32_t DateTime::month() const { return dateParts(m_ticks).month; }
int32_t DateTime::day() const { return dateParts(m_ticks).day; }
int32_t DateTime::dayOfYear() const { return dateParts(m_ticks).dayOfYear; }
// 0001-01-01 was a Monday.
DayOfWeek DateTime::dayOfWeek() const {
    // Adding 1 puts Monday at 1 and Sunday at 0: day 6 gives 7 % 7 = 0.
    return static_cast<DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::addTicks(int64_t ticks) const {
    // m_ticks is within [0, MaxTicks], so neither bound expression overflows.
    if (ticks > MaxTicks - m_ticks || ticks < -m_ticks)
        throw std::out_of_range("DateTime arithmetic out of range");
    return DateTime(m_ticks + ticks);
}

namespace {
DateTime addScaled(const DateTime& t, double value, double scale) {
    // The later cast truncates, so adding half a millisecond rounds to whole milliseconds with
    // halves away from zero: 1.5 becomes 2 and -1.5 becomes -2.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Checked in double first so that NaN and huge values never reach the integer conversion.
    if (!(millis > -static_cast<double>(kMaxMilliseconds) && millis < static_cast<double>(kMaxMilliseconds))) {
        throw std::out_of_range("DateTime arithmetic out of range");
    }
    return t.addTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

DateTime DateTime::addMilliseconds(double value) const { return addScaled(*this, value, 1); }
DateTime DateTime::addSeconds(double value) const { return addScaled(*this, value, 1000); }
DateTime DateTime::addMinutes(double value) const { return addScaled(*this, value, 60'000); }
DateTime DateTime::addHours(double value) const { return addScaled(*this, value, 3'600'000); }
DateTime DateTime::addDays(double value) const { return addScaled(*this, value, 86'400'000); }

DateTime DateTime::addMonths(int32_t months) const {
    // Keeps index from overflowing, and matches the 10,000 years that addYears allows.
    if (months < -120'000 || months > 120'000) throw std::out_of_range("DateTime: months out of range");
    const DateParts parts = dateParts(m_ticks);
    const int32_t index = parts.month - 1 + months;
    int32_t year = parts.year;
    int32_t month = 0;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        // Integer division truncates toward zero, so negative indexes need a shift. March minus 5
        // months has index -3: the month is 12 + (-2 % 12) = 10 and the year changes by -14 / 12 =
        // -1.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime arithmetic out of range");
    // 31 January plus one month becomes 28 or 29 February, so going back a month need not restore
    // the starting day.
    const int32_t day = std::min(parts.day, daysInMonth(year, month));
    return DateTime(dateToTicks(year, month, day) + m_ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::addYears(int32_t years) const {
    if (years < -10'000 || years > 10'000) throw std::out_of_range("DateTime: years out of range");
    return addMonths(years * 12);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (span.ticks() == INT64_MIN) throw std::out_of_range("DateTime arithmetic out of range");
    return addTicks(-span.ticks());
}

std::string DateTime::toString() const { return toString("G", Culture::current()); }

std::string DateTime::toString(std::string_view format) const { return toString(format, Culture::current()); }

std::string DateTime::toString(std::string_view format, const Culture& culture) const {
    // A name before :: is looked up among namespaces and types only, so the variable text does not
    // hide the namespace.
    if (auto text = text::formatDateTime(*this, format, culture)) return std::move(*text);
    // A bad format is logged instead of thrown, and the caller gets the format text itself back.
    Log::error("DateTime: invalid format \"" + std::string(format) + "\"");
    return std::string(format);
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    return tryParse(text, Culture::current());
}

std::optional<DateTime> DateTime::tryParse(std::string_view text, const Culture& culture) {
    return text::parseDateTime(text, culture);
}

}  // namespace engine

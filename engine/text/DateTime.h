#pragma once
// A local naive date and time (no time zone) in 100 ns ticks since 0001-01-01 00:00:00, in the
// proleptic Gregorian calendar, from 0001-01-01 to 9999-12-31 23:59:59.9999999. Construction from
// bad components and arithmetic that leaves the range throw std::out_of_range.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine {

class Culture;

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // From ticks in [0, MaxTicks]; throws std::out_of_range otherwise.
    explicit DateTime(int64_t ticks);
    // Midnight of a date; throws std::out_of_range for an invalid date.
    DateTime(int32_t year, int32_t month, int32_t day);
    // A date and time of day (hour 0..23, minute and second 0..59, millisecond 0..999).
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond = 0);
    // The same as the constructor but nullopt instead of an exception for bad components.
    static std::optional<DateTime> tryCreate(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                             int32_t minute = 0, int32_t second = 0, int32_t millisecond = 0);

    static DateTime minValue() { return DateTime(); }
    static DateTime maxValue() { return DateTime(MaxTicks); }

    static bool isLeapYear(int32_t year);
    // Days in a month (28..31); throws std::out_of_range for a month outside 1..12 or a bad year.
    static int32_t daysInMonth(int32_t year, int32_t month);

    constexpr int64_t ticks() const { return m_ticks; }
    int32_t year() const;
    int32_t month() const;      // 1..12
    int32_t day() const;        // 1..31
    int32_t dayOfYear() const;  // 1..366
    DayOfWeek dayOfWeek() const;
    int32_t hour() const { return static_cast<int32_t>(m_ticks / TimeSpan::TicksPerHour % 24); }
    int32_t minute() const { return static_cast<int32_t>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    int32_t second() const { return static_cast<int32_t>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    int32_t millisecond() const {
        return static_cast<int32_t>(m_ticks / TimeSpan::TicksPerMillisecond % 1000);
    }
    // Midnight of the same day.
    DateTime date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay); }
    // The time since midnight.
    TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    // Arithmetic; every form throws std::out_of_range when the result leaves the range. The
    // fractional forms round to the nearest millisecond first (halves away from zero).
    DateTime add(TimeSpan span) const { return addTicks(span.ticks()); }
    DateTime addTicks(int64_t ticks) const;
    DateTime addMilliseconds(double value) const;
    DateTime addSeconds(double value) const;
    DateTime addMinutes(double value) const;
    DateTime addHours(double value) const;
    DateTime addDays(double value) const;
    // Calendar months; the day is clamped to the end of the target month (Jan 31 + 1 = Feb 28/29).
    DateTime addMonths(int32_t months) const;
    DateTime addYears(int32_t years) const;

    DateTime operator+(TimeSpan span) const { return add(span); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // The general form ("G") in the current culture, e.g. "12/31/2024 14:03:09" in the invariant one.
    std::string toString() const;
    // A standard ("d", "G", "s", "o", ...) or custom ("HH:mm:ss", "yyyy-MM-dd") format in the
    // current or a given culture. A bad format logs an engine error and returns the format itself.
    std::string toString(std::string_view format) const;
    std::string toString(std::string_view format, const Culture& culture) const;
    // Lenient parse in the current or a given culture: its general form, ISO
    // "yyyy-MM-dd[THH:mm:ss[.fffffff]]", a date alone, a time alone (on today's date from
    // WallClock) with or without seconds, surrounding white space. nullopt on failure; never throws.
    static std::optional<DateTime> tryParse(std::string_view text);
    static std::optional<DateTime> tryParse(std::string_view text, const Culture& culture);

private:
    int64_t m_ticks = 0;
};

}  // namespace engine

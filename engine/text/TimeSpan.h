#pragma once
// A signed duration in 100 ns ticks (int64). Arithmetic that would leave the int64 range throws
// std::overflow_error instead of wrapping.

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    // Zero.
    constexpr TimeSpan() = default;
    // A span of the given number of 100 ns ticks.
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    // Hours, minutes and seconds (any sign, may exceed their usual ranges); throws on overflow.
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    // Days, hours, minutes, seconds and milliseconds; throws std::overflow_error on overflow.
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static constexpr TimeSpan zero() { return TimeSpan(); }
    static constexpr TimeSpan minValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan maxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan fromTicks(int64_t ticks) { return TimeSpan(ticks); }

    // The from* factories round to the nearest whole millisecond (halves away from zero).
    // NaN throws std::invalid_argument; a value past the range (or infinite) std::overflow_error.
    static TimeSpan fromMilliseconds(double value);
    static TimeSpan fromSeconds(double value);
    static TimeSpan fromMinutes(double value);
    static TimeSpan fromHours(double value);
    static TimeSpan fromDays(double value);

    constexpr int64_t ticks() const { return m_ticks; }
    // Components, each with the span's sign: days unbounded, hours 0..23, minutes and seconds
    // 0..59, milliseconds 0..999.
    constexpr int32_t days() const { return static_cast<int32_t>(m_ticks / TicksPerDay); }
    constexpr int32_t hours() const { return static_cast<int32_t>((m_ticks / TicksPerHour) % 24); }
    constexpr int32_t minutes() const { return static_cast<int32_t>((m_ticks / TicksPerMinute) % 60); }
    constexpr int32_t seconds() const { return static_cast<int32_t>((m_ticks / TicksPerSecond) % 60); }
    constexpr int32_t milliseconds() const {
        return static_cast<int32_t>((m_ticks / TicksPerMillisecond) % 1000);
    }

    // The whole span in fractional units.
    double totalDays() const;
    double totalHours() const;
    double totalMinutes() const;
    double totalSeconds() const;
    double totalMilliseconds() const;

    // Sum and difference; throw std::overflow_error past the range.
    TimeSpan add(TimeSpan other) const;
    TimeSpan subtract(TimeSpan other) const;
    // The negated span; throws for minValue().
    TimeSpan negate() const;
    // The absolute span; throws for minValue().
    TimeSpan duration() const;

    TimeSpan operator+(TimeSpan other) const { return add(other); }
    TimeSpan operator-(TimeSpan other) const { return subtract(other); }
    TimeSpan operator-() const { return negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = subtract(other); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.02:03:04.5000000".
    std::string toString() const;

private:
    int64_t m_ticks = 0;
};

}  // namespace engine

/*
 * Builds, combines and prints durations held as a single int64 count of ticks. The component
 * constructors and the from* factories both work in whole milliseconds, check the range there and
 * only then scale to ticks. Arithmetic works on ticks directly and throws before a wrapped result
 * can become a span.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

// Division truncates toward zero, so both bounds stay in range when multiplied back:
// 922337203685477 ms and its negative. The last few thousand ticks at either end can be reached
// only through tick counts.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

int64_t checkedMilliseconds(int64_t ms) {
    if (ms > kMaxMilliseconds || ms < kMinMilliseconds) throw std::overflow_error("TimeSpan too long");
    return ms * TimeSpan::TicksPerMillisecond;
}

// Rounds value * scale to whole milliseconds, halves away from zero.
TimeSpan interval(double value, double scale) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept NaN");
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Both bounds are exact in double; the negated form also refuses infinities.
    if (!(millis <= static_cast<double>(kMaxMilliseconds) && millis >= static_cast<double>(kMinMilliseconds))) {
        throw std::overflow_error("TimeSpan too long");
    }
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // Each term is far inside int64 for int32 inputs, so only the total needs a check.
    const int64_t totalSeconds =
        int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    // Terms of different sign offset each other before the check: 1 day and -1 hour give 82800
    // seconds, a span of 23 hours.
    m_ticks = checkedMilliseconds(totalSeconds * 1000 + milliseconds);
}

TimeSpan TimeSpan::fromMilliseconds(double value) { return interval(value, 1); }
TimeSpan TimeSpan::fromSeconds(double value) { return interval(value, 1000); }
TimeSpan TimeSpan::fromMinutes(double value) { return interval(value, 60'000); }
TimeSpan TimeSpan::fromHours(double value) { return interval(value, 3'600'000); }
TimeSpan TimeSpan::fromDays(double value) { return interval(value, 86'400'000); }

// The total* methods multiply by a reciprocal; a plain division could differ in the last bit. Tick
// counts beyond 2^53 are already rounded by the conversion to double.
double TimeSpan::totalDays() const { return static_cast<double>(m_ticks) * (1.0 / TicksPerDay); }
double TimeSpan::totalHours() const { return static_cast<double>(m_ticks) * (1.0 / TicksPerHour); }
double TimeSpan::totalMinutes() const { return static_cast<double>(m_ticks) * (1.0 / TicksPerMinute); }
double TimeSpan::totalSeconds() const { return static_cast<double>(m_ticks) * (1.0 / TicksPerSecond); }
double TimeSpan::totalMilliseconds() const {
    return static_cast<double>(m_ticks) * (1.0 / TicksPerMillisecond);
}

TimeSpan TimeSpan::add(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &result))
        throw std::overflow_error("TimeSpan too long");
    return TimeSpan(result);
}

// Subtracts directly instead of adding the negated span, because negate() throws for minValue()
// even where the difference fits, as in minValue() minus itself.
TimeSpan TimeSpan::subtract(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &result))
        throw std::overflow_error("TimeSpan too long");
    return TimeSpan(result);
}

TimeSpan TimeSpan::negate() const {
    if (m_ticks == INT64_MIN) throw std::overflow_error("TimeSpan minValue cannot be negated");
    return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::duration() const { return m_ticks < 0 ? negate() : *this; }

// Days appear only when nonzero and the fraction only when nonzero, then with all seven digits: 1
// ms is 10000 ticks and prints as "00:00:00.0010000". The longest result, for minValue(), has 26
// characters and fits the buffer.
std::string TimeSpan::toString() const {
    // Work on the magnitude as unsigned so that minValue() has no overflow.
    const bool negative = m_ticks < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(m_ticks) : static_cast<uint64_t>(m_ticks);
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t rest = magnitude % TicksPerDay;
    char buffer[64];
    int n = 0;
    if (days != 0) {
        n = std::snprintf(buffer, sizeof buffer, "%s%llu.", negative ? "-" : "",
                          static_cast<unsigned long long>(days));
    } else if (negative) {
        n = std::snprintf(buffer, sizeof buffer, "-");
    }
    // n is the length of the sign and days already written, or 0, so the clock part continues
    // right after them.
    n += std::snprintf(
        buffer + n, sizeof buffer - n, "%02u:%02u:%02u", static_cast<unsigned>(rest / TicksPerHour),
        static_cast<unsigned>(rest / TicksPerMinute % 60), static_cast<unsigned>(rest / TicksPerSecond % 60));
    const auto fraction = static_cast<unsigned>(rest % TicksPerSecond);
    if (fraction != 0) std::snprintf(buffer + n, sizeof buffer - n, ".%07u", fraction);
    return buffer;
}

}  // namespace engine

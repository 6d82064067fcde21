#include "game/data/text/TimeHelper.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace tidewake {

namespace {

std::string twoDigits(int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

// Totals of a span are bounded by its int64 ticks, so the truncated values always fit.
int64_t whole(double total) { return static_cast<int64_t>(std::trunc(total)); }

// A span of the seconds rounded to the millisecond; the longest span for values past its range.
// Callers have already turned NaN, infinity and values below 1 away.
engine::TimeSpan spanOf(float seconds) {
    try {
        return engine::TimeSpan::fromSeconds(seconds);
    } catch (const std::exception&) {
        return engine::TimeSpan::maxValue();
    }
}

bool belowOneSecond(float seconds) { return !std::isfinite(seconds) || seconds < 1.0f; }

}  // namespace

std::string TimeHelper::timeSpan_DDHH(engine::TimeSpan span) {
    const double days = span.totalDays();
    if (days <= 1.0) return std::to_string(span.hours()) + " H";
    return std::to_string(whole(days)) + " D " + std::to_string(span.hours()) + " H";
}

std::string TimeHelper::timeSpan_HHMMSS(engine::TimeSpan span) {
    return std::to_string(whole(span.totalHours())) + ":" + twoDigits(span.minutes()) + ":" +
           twoDigits(span.seconds());
}

std::string TimeHelper::timeSpan_HHMMSS(float seconds) {
    if (belowOneSecond(seconds)) return "0:00:00";
    return timeSpan_HHMMSS(spanOf(seconds));
}

std::string TimeHelper::timeSpan_HHMM(engine::TimeSpan span) {
    return std::to_string(whole(span.totalHours())) + ":" + twoDigits(span.minutes());
}

std::string TimeHelper::timeSpan_HHMM(float seconds) {
    if (belowOneSecond(seconds)) return "0:00";
    return timeSpan_HHMM(spanOf(seconds));
}

std::string TimeHelper::timeSpan_MMSS(engine::TimeSpan span) {
    return std::to_string(whole(span.totalMinutes())) + ":" + twoDigits(span.seconds());
}

std::string TimeHelper::timeSpan_MMSS(float seconds) {
    if (belowOneSecond(seconds)) return "0:00";
    return timeSpan_MMSS(spanOf(seconds));
}

std::string TimeHelper::timeSpan_MMSS_00(float seconds) {
    if (belowOneSecond(seconds)) return "00:00";
    const engine::TimeSpan span = spanOf(seconds);
    return twoDigits(whole(span.totalMinutes())) + ":" + twoDigits(span.seconds());
}

}  // namespace tidewake

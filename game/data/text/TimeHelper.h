#pragma once
// Count-down and duration texts. "Two digits" pads with '0' to at least two characters; totals
// are truncated toward zero; a span made from seconds is rounded to the millisecond first.

#include <string>

#include "engine/text/TimeSpan.h"

namespace tidewake {

class TimeHelper {
public:
    // "5 H" when the span is a day or less (exactly one day gives "0 H"), else "2 D 3 H".
    static std::string timeSpan_DDHH(engine::TimeSpan span);
    // Total hours, minutes and seconds: "27:05:09".
    static std::string timeSpan_HHMMSS(engine::TimeSpan span);
    // "0:00:00" below 1 second (and for NaN or infinity), else as for the span.
    static std::string timeSpan_HHMMSS(float seconds);
    // Total hours and minutes: "3:07".
    static std::string timeSpan_HHMM(engine::TimeSpan span);
    // "0:00" below 1 second (and for NaN or infinity), else as for the span.
    static std::string timeSpan_HHMM(float seconds);
    // Total minutes and seconds: "75:03".
    static std::string timeSpan_MMSS(engine::TimeSpan span);
    // "0:00" for NaN, infinity and below 1 second, else as for the span.
    static std::string timeSpan_MMSS(float seconds);
    // "00:00" for NaN, infinity and below 1 second, else total minutes in two digits: "05:03".
    static std::string timeSpan_MMSS_00(float seconds);
};

}  // namespace tidewake

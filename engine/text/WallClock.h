#pragma once
// The device's wall clock: local naive date and time, and UTC. By default it reads the system
// clock; tests and the autoplay replace it with a fixed time they advance, or with a source
// function. Safe to call from any thread.

#include <functional>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace engine {

class WallClock {
public:
    using Source = std::function<DateTime()>;

    // The local date and time now (plus any advance()).
    static DateTime now();
    // UTC now: now() minus the local offset (the system's, or the one set for a fake clock).
    static DateTime utcNow();
    // The local offset from UTC (now() - utcNow()); zero for a fake clock unless set.
    static TimeSpan utcOffset();

    // Freezes the clock at a local time; clears any advance and source.
    static void setFixed(DateTime localTime);
    // Moves the clock forward (or back, when negative) by a span, whatever its source.
    static void advance(TimeSpan span);
    // Reads local time from a function (called under no lock); clears any advance.
    static void setSource(Source source);
    // The offset from UTC of a fixed or source clock (default zero).
    static void setUtcOffset(TimeSpan offset);
    // Back to the system clock, with no advance and no offset override.
    static void reset();
    // True while a fixed time or a source replaces the system clock.
    static bool isFake();
};

}  // namespace engine

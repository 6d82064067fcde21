/*
 * Supplies local time, UTC and the offset between them from a fixed time, a caller's source or the
 * system clock, in that order of preference. Every query goes through read(), which takes a
 * consistent copy of the mutex-guarded state and adds the accumulated advance. Setting a fixed
 * time or a source replaces the other and restarts the advance at zero.
 */
#include "engine/text/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>
#include "engine/core/StateRegistry.h"

namespace engine {
namespace {

// Ticks from 0001-01-01 to the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct ClockState {
    std::mutex mutex;
    std::optional<DateTime> fixed;
    WallClock::Source source;
    TimeSpan advanced;
    TimeSpan fakeOffset;
};

// Constructed on first use, so the clock also works when called during static initialization.
ClockState& state() {
    static ClockState s;
    return s;
}

// Clamps into the representable range so that a far advance cannot throw out of now().
DateTime shifted(const DateTime& base, TimeSpan by) {
    const int64_t t = by.ticks();
    if (t >= 0 && t > DateTime::MaxTicks - base.ticks()) return DateTime::maxValue();
    if (t < 0 && t < -base.ticks()) return DateTime::minValue();
    return base.addTicks(t);
}

struct Reading {
    DateTime local;
    TimeSpan offset;  // local minus UTC
};

Reading readSystem() {
    // One reading serves both the ticks and the offset, so they agree even around a daylight
    // saving change. Nanoseconds divided by 100 are ticks, and tm_gmtoff is in seconds east of
    // UTC: 7200 gives an offset of 2 hours.
    const auto now = std::chrono::system_clock::now();
    const int64_t unixTicks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const TimeSpan offset(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
    return {shifted(DateTime(kUnixEpochTicks + unixTicks), offset), offset};
}

// The local time now and its offset from UTC, read together.
Reading read() {
    ClockState& s = state();
    std::unique_lock lock(s.mutex);
    // Copied before the source runs, so an advance() made by the source shows from the next
    // reading on.
    const TimeSpan advanced = s.advanced;
    const TimeSpan fakeOffset = s.fakeOffset;
    if (s.fixed) return {shifted(*s.fixed, advanced), fakeOffset};
    if (s.source) {
        WallClock::Source source = s.source;
        lock.unlock();  // the source may use the clock itself
        return {shifted(source(), advanced), fakeOffset};
    }
    lock.unlock();
    const Reading r = readSystem();
    return {shifted(r.local, advanced), r.offset};
}

}  // namespace

DateTime WallClock::now() { return read().local; }

// Takes both values from one reading: a fixed 12:00 with an offset of 2 hours gives 10:00.
DateTime WallClock::utcNow() {
    const Reading r = read();
    return shifted(r.local, -r.offset);
}

TimeSpan WallClock::utcOffset() { return read().offset; }

void WallClock::setFixed(DateTime localTime) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed = localTime;
    s.source = nullptr;
    s.advanced = TimeSpan();
}

// Applies to the system clock too, without making isFake() true. If the sum overflows, the
// addition throws and the earlier advance is kept.
void WallClock::advance(TimeSpan span) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.advanced = s.advanced + span;
}

void WallClock::setSource(Source source) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed.reset();
    // An empty source brings back the system clock, because read() tests it before calling.
    s.source = std::move(source);
    s.advanced = TimeSpan();
}

// Has no effect on the system clock, which reports its own offset. It outlasts setFixed() and
// setSource(); only reset() clears it.
void WallClock::setUtcOffset(TimeSpan offset) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.fakeOffset = offset;
}

void WallClock::reset() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed.reset();
    s.source = nullptr;
    s.advanced = TimeSpan();
    s.fakeOffset = TimeSpan();
}

bool WallClock::isFake() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.fixed.has_value() || static_cast<bool>(s.source);
}

namespace {
const StateReset kWallClockReset{ResetOrder::kWallClock, "WallClock", &WallClock::reset};
}  // namespace

}  // namespace engine

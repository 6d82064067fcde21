/*
 * Counts frame time toward an interval and reports through OnReachWork how many intervals were
 * reached. Update measures m_startTime plus the accumulated frame time against m_reachTime, so the
 * wall clock is read only when a work is re-dated or synced. After time away, SyncWork reports the
 * missed intervals and SyncTime moves the dates and the counted time.
 */
#include "game/services/scheduler/ScheduleWork.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/text/WallClock.h"

namespace tidewake {

namespace {

constexpr float kMaxStepSeconds = 0.2f;

// A count as an int, saturated: a huge ratio must not overflow the conversion.
int32_t toCount(double value) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(value > 0.0)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// Round half to even, whatever the floating-point environment says.
double roundHalfToEven(double x) {
    const double floor = std::floor(x);
    const double diff = x - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // A tie takes the even side: 1.5 and 2.5 both become 2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

// Nothing is counted yet even when start lies in the past, so the first reach needs a full
// interval of frame time unless SyncTime credits the time already gone.
ScheduleWork::ScheduleWork(engine::DateTime start, engine::TimeSpan interval, ReachCallback onReachWork, bool loop)
    : OnReachWork(std::move(onReachWork)),
      m_isLoop(loop),
      m_startTime(start),
      m_reachTime(start + interval),
      m_intervalTime(interval) {}

void ScheduleWork::Update() {
    if (m_pause || m_isOnce || m_isEnd) return;
    const double step =
        static_cast<double>(std::clamp(engine::Time::unscaledDeltaTime(), 0.0f, kMaxStepSeconds) * m_speed);
    // A speed that is not finite counts nothing rather than throwing out of the frame.
    if (std::isfinite(step)) m_accumulateDeltaTime += engine::TimeSpan::fromSeconds(step);
    const engine::DateTime counted = m_startTime + m_accumulateDeltaTime;
    m_elapsedtime = counted - m_startTime;
    m_remainingtime = m_reachTime - counted;
    if (m_reachTime > counted) return;
    if (!m_isLoop) {
        // Ended before the callback runs, so the callback can create a new work under the same key
        // in its scheduler, which refuses while the old one is running.
        m_isOnce = true;
        m_isEnd = true;
    }
    if (OnReachWork) OnReachWork(reachCount());
    if (!m_isEnd) LoopReset();
}

int32_t ScheduleWork::reachCount() const {
    const double seconds = m_accumulateDeltaTime.totalSeconds();
    if (seconds <= 0.0) return 0;
    const double interval = m_intervalTime.totalSeconds();
    if (interval <= 0.0) return 1;
    return toCount(roundHalfToEven(seconds / interval));
}

void ScheduleWork::LoopReset() {
    // Every interval the reach reported goes, not only one: a step of more than half an
    // interval reports two and must not report the second one again next frame.
    const int64_t count = m_intervalTime.ticks() > 0 ? reachCount() : 1;
    // The carry can be negative: with a 0.1 s interval and 0.16 s counted, two are reported and
    // -0.04 s stays, so the next reach comes later.
    m_accumulateDeltaTime = engine::TimeSpan(m_accumulateDeltaTime.ticks() - count * m_intervalTime.ticks());
    const engine::DateTime now = engine::WallClock::now();
    m_startTime = now;
    m_reachTime = now + m_intervalTime;
    m_elapsedtime = now - m_startTime;
    m_remainingtime = m_reachTime - now;
}

void ScheduleWork::SyncWork() { SyncWork(engine::WallClock::now()); }

void ScheduleWork::SyncWork(engine::DateTime syncTime) {
    // Whole intervals only, unlike the rounding in reachCount: 12 minutes at a 5 minute interval
    // gives 2. The start stays, so a second call reports them again.
    const engine::TimeSpan span = syncTime - m_startTime;
    int32_t count = 0;
    if (span.ticks() <= 0)
        count = 0;
    else if (m_intervalTime.ticks() <= 0)
        count = 1;
    else
        count = toCount(std::trunc(span.totalSeconds() / m_intervalTime.totalSeconds()));
    if (count > 0 && OnReachWork) OnReachWork(count);
}

void ScheduleWork::SyncTime(engine::DateTime startTime) {
    const engine::DateTime now = engine::WallClock::now();
    engine::TimeSpan span = now - startTime;
    // A start in the future, as after the clock was set back, counts as now.
    if (span.ticks() <= 0) {
        span = engine::TimeSpan::zero();
        startTime = now;
    }
    const double interval = m_intervalTime.totalSeconds();
    if (interval > 0.0) {
        // For a looping work with a 300 s interval and 720 s gone, 120 s are credited and the next
        // reach is 180 s of counted time away.
        m_accumulateDeltaTime = engine::TimeSpan::fromSeconds(std::fmod(span.totalSeconds(), interval));
        if (span.totalSeconds() / interval >= 1.0 && !m_isLoop) {
            m_isOnce = true;
            m_isEnd = true;
        }
    } else if (!m_isLoop) {
        m_isOnce = true;
        m_isEnd = true;
    }
    m_startTime = startTime;
    m_reachTime = startTime + m_intervalTime;
}

void ScheduleWork::Reset() {
    m_isOnce = false;
    m_isEnd = false;
    const engine::DateTime now = engine::WallClock::now();
    m_startTime = now;
    m_reachTime = now + m_intervalTime;
    m_elapsedtime = now - m_startTime;
    m_remainingtime = m_reachTime - now;
    m_accumulateDeltaTime = engine::TimeSpan::zero();
}

float ScheduleWork::Evaluate() const {
    if (m_elapsedtime.ticks() <= 0) return 0.0f;
    return static_cast<float>(m_elapsedtime.totalSeconds() / (m_reachTime - m_startTime).totalSeconds());
}

}  // namespace tidewake

/*
 * Counts down by taking the difference between the target time and the wall clock anew each frame,
 * so slow frames add no drift. initialize ends the earlier run, stores the callback and starts the
 * routine; an empty or unreadable date goes straight to the end. Both ways finish in reachZero,
 * which updates the label before it calls back.
 */
#include "framework/widget/UITimer.h"

#include <limits>

#include "engine/text/WallClock.h"
#include "engine/routine/Wait.h"
#include "engine/text/Formatter.h"
#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"

namespace Zelkor {

namespace {

// Whole seconds of a positive remaining time, held inside the int range for far dates.
int32_t wholeSeconds(float remain) {
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    // The negated test also sends a value that is not a number to the maximum; converting that, or
    // a value past the range, to int32_t is undefined.
    if (!(remain < kMax)) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(remain);
}

}  // namespace

void UITimer::initialize(const std::string& destDateTime, Callback timerCallback) {
    Dispose();
    m_timerCallback = std::move(timerCallback);
    if (destDateTime.empty()) {
        reachZero();
        return;
    }
    const std::optional<engine::DateTime> dest = engine::DateTime::tryParse(destDateTime);
    if (!dest) {
        Console::error("UITimer: {0} is not a date and time; the count-down ends", destDateTime);
        reachZero();
        return;
    }
    RoutineHelper::startRoutine(engine::Ref<engine::Behaviour>(this), m_coTimer, coTimer(*dest));
}

void UITimer::reachZero() {
    setTimeText(0);
    const Callback callback = m_timerCallback;  // may initialize the timer again
    if (callback) callback();
}

void UITimer::setTimeText(int32_t t) {
    engine::Text* label = m_time.get();
    if (!label) return;
    label->setText(t == 0 ? m_emptyTime : timeToString(t));
}

std::string UITimer::timeToString(int32_t t) { return engine::format("{0:D2}:{1:D2}", t / 60, t % 60); }

void UITimer::Dispose(bool disposing) {
    UIPanel::Dispose(disposing);
    if (disposing) RoutineHelper::stopRoutine(engine::Ref<engine::Behaviour>(this), m_coTimer);
}

engine::Routine UITimer::coTimer(engine::DateTime dest) {
    for (;;) {
        const auto remain = static_cast<float>((dest - engine::WallClock::now()).totalSeconds());
        if (remain <= 0.0f) {
            // The handle is dropped before the callback, because an initialize made there would
            // otherwise stop the very routine it is running in.
            m_coTimer = {};
            reachZero();
            co_return;
        }
        // Fractions are cut off: 125.9 seconds show as 02:05, and below one second the value is 0,
        // so m_emptyTime appears shortly before the callback runs.
        setTimeText(wholeSeconds(remain));
        co_await engine::nextFrame();
    }
}

}  // namespace Zelkor

#pragma once
// A minutes-and-seconds count-down ("02:05") to a local date-time, shown in a text label, with
// a callback when it reaches zero. Zero shows m_emptyTime.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

namespace Zelkor {

class UITimer : public UIPanel {
public:
    using Callback = std::function<void()>;
    using UIPanel::Dispose;
    using UIPanel::initialize;

    // Stops a running count-down, then counts down to destDateTime (a local date-time in the
    // current culture's form). An empty text shows zero and calls back at once; a text that is
    // not a date is reported and counts as reached.
    void initialize(const std::string& destDateTime, Callback timerCallback);
    // m_emptyTime for 0, else timeToString(t).
    virtual void setTimeText(int32_t t);
    // "{0:D2}:{1:D2}" of t / 60 and t % 60; minutes are not capped.
    virtual std::string timeToString(int32_t t);
    // The base's, then (disposing) stops the count-down.
    void Dispose(bool disposing) override;

    // Authored.
    engine::Ref<engine::Text> m_time;
    std::string m_emptyTime;

private:
    engine::Routine coTimer(engine::DateTime dest);
    void reachZero();

    engine::RoutineHandle m_coTimer;
    Callback m_timerCallback;
};

}  // namespace Zelkor

#pragma once
// Local reminders when the application is paused. There is no notification service: the delays
// are computed and nothing is scheduled; cancelling does nothing. It stands with the scenes: it
// asks the scene manager for the current scene, and only the scenes call it.

#include <optional>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace tidewake {

class NotificationHelper {
public:
    // The daily gift's reminder at endTime (local); nothing in "Start" or "Logo". Returns the
    // delay from now it would be scheduled with, or nothing when skipped.
    static std::optional<engine::TimeSpan> sendDailyReserveNotify(const engine::DateTime& endTime);
    // The aquarium gold's reminder at endTime (local); as above.
    static std::optional<engine::TimeSpan> sendAquariumGoldNotify(const engine::DateTime& endTime);
    // Cancels every reminder: nothing to cancel.
    static void cancelAllNotify() {}

private:
    static std::optional<engine::TimeSpan> delayFromNow(const engine::DateTime& endTime);
};

}  // namespace tidewake

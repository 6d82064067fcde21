/*
 * Reduces both vibration forms to the engine's default vibration, after dropping non-positive
 * durations and empty patterns.
 */
#include "framework/manager/VibrationIos.h"

#include "engine/device/Vibration.h"

namespace Zelkor {

void VibrationIos::vibrate(int64_t duration) {
    if (duration > 0) engine::Vibration::vibrateDefault();
}

void VibrationIos::vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
    (void)repeat;
    if (!pattern.empty()) engine::Vibration::vibrateDefault();
}

}  // namespace Zelkor

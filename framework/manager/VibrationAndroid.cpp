/*
 * Passes vibration requests to the engine once the activity's vibrator service has been found.
 * VibrationAndroid only forwards to its object, where every request first checks its arguments and
 * then goes through service(), which does the lookup.
 */
#include "framework/manager/VibrationAndroid.h"

#include "engine/device/AndroidBridge.h"
#include "engine/device/Vibration.h"

namespace Zelkor {

bool VibrationAndroidObject::service() {
    if (!m_fetched) {
        // Set before the lookup, so a failed one is remembered too and not repeated.
        m_fetched = true;
        m_available = engine::AndroidBridge::callActivity("getSystemService", "vibrator");
    }
    return m_available;
}

void VibrationAndroidObject::vibrate(int64_t duration) {
    if (duration <= 0 || !service()) return;
    engine::Vibration::vibrate(duration);
}

void VibrationAndroidObject::vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
    if (pattern.empty() || !service()) return;
    // One negative timing drops the whole pattern; nothing of it is played.
    for (int64_t timing : pattern)
        if (timing < 0) return;
    // A repeat index outside the pattern would make the service throw: play once instead.
    if (repeat >= static_cast<int32_t>(pattern.size())) repeat = -1;
    engine::Vibration::vibrate(pattern, repeat);
}

void VibrationAndroidObject::cancel() {
    if (!service()) return;
    engine::Vibration::cancel();
}

void VibrationAndroid::vibrate(int64_t duration) { m_object.vibrate(duration); }
void VibrationAndroid::vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
    m_object.vibrate(pattern, repeat);
}
void VibrationAndroid::cancel() { m_object.cancel(); }

}  // namespace Zelkor

#pragma once
// Vibration through the Android vibrator service of the hosting activity.

#include <cstdint>
#include <vector>

#include "framework/manager/Vibration.h"

namespace Zelkor {

// The activity's "vibrator" system service, fetched once when first used.
class VibrationAndroidObject {
public:
    void vibrate(int64_t duration);
    void vibrate(const std::vector<int64_t>& pattern, int32_t repeat);
    void cancel();
    // True once the service was fetched.
    bool hasService() const { return m_fetched && m_available; }

private:
    bool service();

    bool m_fetched = false;
    bool m_available = false;
};

class VibrationAndroid : public Vibration {
public:
    void vibrate(int64_t duration) override;
    void vibrate(const std::vector<int64_t>& pattern, int32_t repeat) override;
    void cancel() override;

private:
    VibrationAndroidObject m_object;
};

}  // namespace Zelkor

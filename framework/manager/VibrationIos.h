#pragma once
// Vibration on the iPhone: the device's standard short vibration for either form.

#include "framework/manager/Vibration.h"

namespace Zelkor {

class VibrationIos : public Vibration {
public:
    // The standard vibration when duration > 0 (the length itself is not used).
    void vibrate(int64_t duration) override;
    // The standard vibration for a non-empty pattern (timings and repeat are not used).
    void vibrate(const std::vector<int64_t>& pattern, int32_t repeat) override;
    void cancel() override {}
};

}  // namespace Zelkor

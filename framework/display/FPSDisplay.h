#pragma once
// Shows the smoothed frame time and rate, e.g. "16.7 ms (60 fps)": an exponential moving
// average (factor 0.1) of the unscaled frame time, starting from 0.

#include <string>

#include "framework/display/BaseDisplay.h"

namespace Zelkor {

class FPSDisplay : public BaseDisplay {
public:
    void onUpdate() override;
    void onGui() override;
    // "{0:0.0} ms ({1:0.} fps)" of deltaTime in milliseconds and 1 / deltaTime; 0 fps while no
    // frame time has been measured.
    std::string text() const;

    // Smoothed frame time in seconds.
    float deltaTime = 0.0f;
};

}  // namespace Zelkor

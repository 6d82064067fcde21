#pragma once
// The frame-rate label of debug builds: "FPS :" and the rate, measured every 0.6 s of scaled
// time, or "Pause" while the time scale is not 1. Draws nothing outside debug mode.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/render/GUIStyle.h"
#include "engine/routine/Routine.h"

namespace tidewake {

class Fps : public engine::Behaviour {
public:
    // Authored text colour; white unless set.
    engine::Color textColor = engine::Color::white();
    std::string label;
    float count = 0.0f;
    engine::GUIStyle style;

protected:
    void onStart() override;
    void onGui() override;

private:
    engine::Routine coFps();
};

}  // namespace tidewake

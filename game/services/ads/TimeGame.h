#pragma once
// Asks the host for an advertisement ("Time") each time TargetTime seconds of play time (scaled
// time, so not while the game is paused) have passed. Lives for the process once started.

#include "engine/core/Behaviour.h"

namespace tidewake {

class TimeGame : public engine::Behaviour {
public:
    // Authored interval in seconds, e.g. 60.
    float TargetTime = 60.0f;
    // The play time read at the latest fixed step (read by nothing).
    float timee = 0.0f;

protected:
    void onStart() override;
    void onFixedUpdate() override;

private:
    float time = 0.0f;  // play time of the last request or of the start
};

}  // namespace tidewake

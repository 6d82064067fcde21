#pragma once
// The state and camera cases the messages carry. The fishing and play state machines and the
// play camera name them as their own (FishingStateMachine::eCase, PlayStateMachine::eCase,
// CameraController::eCamera).

#include <cstdint>

namespace tidewake {

enum class eFishingCase : int32_t {
    Intro = 0,
    Idle = 1,
    Move = 2,
    ControlPower = 3,
    Casting = 4,
    Reeling = 5,
    ReelingEnd = 6,
    Fail = 7,
    ReelReturn = 8,
};

enum class ePlayCase : int32_t { Intro = 0, Cartoon = 1, Idle = 2, MoveScene = 3 };

enum class eCameraCase : int32_t {
    None = 0,
    Follow = 1,
    CastingReady = 2,
    Casting = 3,
    Move = 4,
    Idle = 5,
    ReelingEnd = 6,
    Intro = 7,  // no registered state
};

}  // namespace tidewake

#pragma once
// The title view, then the camera's 7 s move down to the boat after 0.5 s; Idle when it ends.

#include "game/scenes/play/PlayStateMachineCase.h"

namespace tidewake {

class PlayStateMachineIntro : public PlayStateMachineCase {
public:
    static constexpr float MoveDelay = 0.5f;
    static constexpr float MoveSeconds = 7.0f;
    using PlayStateMachineCase::PlayStateMachineCase;
    void begin(const Zelkor::Args& args) override;
};

}  // namespace tidewake

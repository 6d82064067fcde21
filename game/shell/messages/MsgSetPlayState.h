#pragma once
// In "Play": the play state machine moves to a state.

#include <cstdint>

#include "framework/core/Args.h"
#include "framework/message/Msg.h"
#include "game/shell/play/PlayStateMachine.h"

namespace tidewake {

class MsgSetPlayState : public Zelkor::Msg {
public:
    MsgSetPlayState(PlayStateMachine::eCase state, const Zelkor::Args& args);
    // Stores priority and delay only; the game never uses it.
    MsgSetPlayState(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// In Play: the play state machine switches to state with args.

#include <cstdint>

#include "framework/core/Args.h"
#include "framework/message/Msg.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

class MsgSetPlayState : public Zelkor::Msg {
public:
    explicit MsgSetPlayState(ePlayCase state, const Zelkor::Args& args = {});
    // Stores priority and delay only; the game never uses it.
    MsgSetPlayState(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

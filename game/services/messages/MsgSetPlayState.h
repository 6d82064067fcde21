#pragma once
// In Play: the play state machine switches to state with args.

#include <cstdint>

#include "framework/core/Args.h"
#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

class MsgSetPlayState : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgSetPlayState, ePlayCase, const Zelkor::Args&>;

    explicit MsgSetPlayState(ePlayCase state, const Zelkor::Args& args = {}) : Msg(0, 0.0f) {
        Work::run(state, args);
    }
    // Stores priority and delay only; the game never uses it.
    MsgSetPlayState(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

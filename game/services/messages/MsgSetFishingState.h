#pragma once
// The fishing state machine switches state (in Play): a fish that eats the bait fails the cast.

#include "framework/core/Args.h"
#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

class MsgSetFishingState : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgSetFishingState, eFishingCase, const Zelkor::Args&>;

    MsgSetFishingState(eFishingCase state, const Zelkor::Args& args = {}) : Msg(0, 0.0f) {
        Work::run(state, args);
    }
    // Stores priority and delay only; the game never uses it.
    MsgSetFishingState(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// The fishing state machine switches state (in Play): a fish that eats the bait fails the cast.

#include "framework/core/Args.h"
#include "framework/message/Msg.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

class MsgSetFishingState : public Zelkor::Msg {
public:
    MsgSetFishingState(eFishingCase state, const Zelkor::Args& args = {});
    // Stores priority and delay only; the game never uses it.
    MsgSetFishingState(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// In Play: the bait size goes back to its default and the hook's option-item effects go off.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgResetHookEffect : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgResetHookEffect>;

    MsgResetHookEffect() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgResetHookEffect(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

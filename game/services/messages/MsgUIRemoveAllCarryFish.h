#pragma once
// The open hold window drops every fish card, then refreshes.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRemoveAllCarryFish : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRemoveAllCarryFish>;

    MsgUIRemoveAllCarryFish() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRemoveAllCarryFish(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

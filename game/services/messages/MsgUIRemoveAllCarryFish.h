#pragma once
// The open hold window drops every fish card, then refreshes.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgUIRemoveAllCarryFish : public Zelkor::Msg {
public:
    MsgUIRemoveAllCarryFish();
    // Stores priority and delay only; the game never uses it.
    MsgUIRemoveAllCarryFish(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

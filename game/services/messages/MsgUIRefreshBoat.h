#pragma once
// A boat was bought or equipped: the open shop window's boat list refreshes.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgUIRefreshBoat : public Zelkor::Msg {
public:
    MsgUIRefreshBoat();
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshBoat(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

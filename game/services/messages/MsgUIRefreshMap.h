#pragma once
// A map became owned: the open book window's map list refreshes its cards.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgUIRefreshMap : public Zelkor::Msg {
public:
    MsgUIRefreshMap();
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshMap(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

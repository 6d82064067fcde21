#pragma once
// The hold changed: the play HUD's carry counter, then the open hold window, refresh.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgUIRefreshCarry : public Zelkor::Msg {
public:
    MsgUIRefreshCarry();
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshCarry(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

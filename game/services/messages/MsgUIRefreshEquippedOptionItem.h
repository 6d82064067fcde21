#pragma once
// Option items changed: the play HUD's strip of equipped items is rebuilt.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgUIRefreshEquippedOptionItem : public Zelkor::Msg {
public:
    MsgUIRefreshEquippedOptionItem();
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshEquippedOptionItem(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

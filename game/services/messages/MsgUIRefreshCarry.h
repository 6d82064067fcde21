#pragma once
// The hold changed: the play HUD's carry counter, then the open hold window, refresh.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshCarry : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshCarry>;

    MsgUIRefreshCarry() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshCarry(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

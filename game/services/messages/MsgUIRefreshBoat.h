#pragma once
// A boat was bought or equipped: the open shop window's boat list refreshes.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshBoat : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshBoat>;

    MsgUIRefreshBoat() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshBoat(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

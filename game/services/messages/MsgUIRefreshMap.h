#pragma once
// A map became owned: the open book window's map list refreshes its cards.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshMap : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshMap>;

    MsgUIRefreshMap() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshMap(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// A crew member was bought or equipped: the open shop window's crew list refreshes.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshCrew : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshCrew>;

    MsgUIRefreshCrew() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshCrew(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

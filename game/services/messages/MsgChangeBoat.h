#pragma once
// The equipped boat changed: in Play the rig rebuilds its boat.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgChangeBoat : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgChangeBoat>;

    MsgChangeBoat() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgChangeBoat(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

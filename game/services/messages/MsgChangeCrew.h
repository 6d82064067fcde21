#pragma once
// The equipped crew member changed: in Play the rig rebuilds its angler and re-pins hook and line.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgChangeCrew : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgChangeCrew>;

    MsgChangeCrew() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgChangeCrew(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

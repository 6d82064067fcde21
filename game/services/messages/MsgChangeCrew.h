#pragma once
// The equipped crew member changed: in Play the rig rebuilds its angler and re-pins hook and line.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgChangeCrew : public Zelkor::Msg {
public:
    MsgChangeCrew();
    // Stores priority and delay only; the game never uses it.
    MsgChangeCrew(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// The equipped boat changed: in Play the sailing limit moves for the new boat.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgRefreshMoveEndAreaTrigger : public Zelkor::Msg {
public:
    MsgRefreshMoveEndAreaTrigger();
    // Stores priority and delay only; the game never uses it.
    MsgRefreshMoveEndAreaTrigger(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

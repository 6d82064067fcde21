#pragma once
// Opens the daily gift window when the gift is due: today's first gift, the reserve offer, or
// a reserved gift whose time has come. Nothing during a scene load or over another window.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgOpenReserveWindow : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgOpenReserveWindow>;

    MsgOpenReserveWindow() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgOpenReserveWindow(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// In Play: the area title Port while the boat's bounds meet the port box (touching counts),
// else Sea.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIShowAreaTitleByPortAreaTrigger : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIShowAreaTitleByPortAreaTrigger>;

    MsgUIShowAreaTitleByPortAreaTrigger() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIShowAreaTitleByPortAreaTrigger(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

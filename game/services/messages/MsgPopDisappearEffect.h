#pragma once
// The disappear effect from its pool, on the hook (in Play, when the rig has a hook).

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgPopDisappearEffect : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgPopDisappearEffect>;

    MsgPopDisappearEffect() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgPopDisappearEffect(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// The caught fish is released (in Play): the fish on the hook books its respawn and the hook's
// hold is cleared. Posted when the catch window closes with the fish kept or used as bait.

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgRespawnHangedFish : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgRespawnHangedFish>;

    MsgRespawnHangedFish() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgRespawnHangedFish(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

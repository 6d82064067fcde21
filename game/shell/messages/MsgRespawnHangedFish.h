#pragma once
// The caught fish on the hook books its respawn and the hook lets it go (in Play).

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgRespawnHangedFish : public Zelkor::Msg {
public:
    MsgRespawnHangedFish();
    // Stores priority and delay only; the game never uses it.
    MsgRespawnHangedFish(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

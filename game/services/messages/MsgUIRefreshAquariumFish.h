#pragma once
// An aquarium fish's productive time ended: in Aquarium the slot fish list refreshes.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshAquariumFish : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshAquariumFish>;

    MsgUIRefreshAquariumFish() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshAquariumFish(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

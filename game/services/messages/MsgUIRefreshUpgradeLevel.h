#pragma once
// Rod, reel or line upgraded: the play HUD's upgrade levels refresh.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshUpgradeLevel : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshUpgradeLevel>;

    MsgUIRefreshUpgradeLevel() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshUpgradeLevel(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

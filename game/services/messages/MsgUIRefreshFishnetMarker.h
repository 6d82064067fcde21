#pragma once
// The hold changed: the play HUD's hold markers refresh.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshFishnetMarker : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshFishnetMarker>;

    MsgUIRefreshFishnetMarker() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshFishnetMarker(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

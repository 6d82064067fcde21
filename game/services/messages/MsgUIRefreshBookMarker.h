#pragma once
// A quest may be complete: the play HUD's book button marker and the open book's quest tab refresh.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshBookMarker : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshBookMarker>;

    MsgUIRefreshBookMarker() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshBookMarker(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

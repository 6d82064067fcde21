#pragma once
// Gold changed: the play HUD's shop and upgrade markers, then the box menu, shop and book windows' markers, re-test what can be afforded.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshCanAcquiresMarker : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshCanAcquiresMarker>;

    MsgUIRefreshCanAcquiresMarker() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshCanAcquiresMarker(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// Option items changed: the play HUD's strip of equipped items is rebuilt.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshEquippedOptionItem : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshEquippedOptionItem>;

    MsgUIRefreshEquippedOptionItem() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshEquippedOptionItem(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

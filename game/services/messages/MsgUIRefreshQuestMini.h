#pragma once
// Quests changed: the play HUD's small quest list refreshes.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshQuestMini : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshQuestMini>;

    MsgUIRefreshQuestMini() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshQuestMini(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

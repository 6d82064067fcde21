#pragma once
// Quests changed: the play HUD's small quest list refreshes.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgUIRefreshQuestMini : public Zelkor::Msg {
public:
    MsgUIRefreshQuestMini();
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshQuestMini(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// An option item was unequipped: the open shop window's card of that item refreshes.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/data/enums/eAbilityType.h"

namespace tidewake {

class MsgUIRefreshOptionItem : public Zelkor::Msg {
public:
    MsgUIRefreshOptionItem(eAbilityType type, int32_t tableId);
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshOptionItem(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

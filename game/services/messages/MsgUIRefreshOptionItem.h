#pragma once
// An option item was unequipped: the open shop window's card of that item refreshes.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/data/enums/eAbilityType.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshOptionItem : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshOptionItem, eAbilityType, int32_t>;

    MsgUIRefreshOptionItem(eAbilityType type, int32_t tableId) : Msg(0, 0.0f) { Work::run(type, tableId); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshOptionItem(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

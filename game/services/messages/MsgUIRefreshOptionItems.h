#pragma once
// Option items changed: the open shop window's option-item list refreshes (all of it, or one ability).

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/data/enums/eAbilityType.h"

namespace tidewake {

class MsgUIRefreshOptionItems : public Zelkor::Msg {
public:
    // The whole list.
    MsgUIRefreshOptionItems();
    // The items of one ability.
    explicit MsgUIRefreshOptionItems(eAbilityType type);
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshOptionItems(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// Option items changed: the open shop window's option-item list refreshes (all of it, or one ability).

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/data/enums/eAbilityType.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIRefreshOptionItems : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIRefreshOptionItems>;
    using TypeWork = MsgWork<MsgUIRefreshOptionItems, eAbilityType>;

    // The whole list.
    MsgUIRefreshOptionItems() : Msg(0, 0.0f) { Work::run(); }
    // The items of one ability.
    explicit MsgUIRefreshOptionItems(eAbilityType type) : Msg(0, 0.0f) { TypeWork::run(type); }
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshOptionItems(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// An option item's effect on the hook is switched on or off (in Play).

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/data/enums/eAbilityType.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgSetActiveHookEffect : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgSetActiveHookEffect, eAbilityType, bool>;

    MsgSetActiveHookEffect(eAbilityType type, bool active) : Msg(0, 0.0f) { Work::run(type, active); }
    // Stores priority and delay only; the game never uses it.
    MsgSetActiveHookEffect(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// An option item's effect on the hook is switched on or off (in Play).

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/data/enums/eAbilityType.h"

namespace tidewake {

class MsgSetActiveHookEffect : public Zelkor::Msg {
public:
    MsgSetActiveHookEffect(eAbilityType type, bool active);
    // Stores priority and delay only; the game never uses it.
    MsgSetActiveHookEffect(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

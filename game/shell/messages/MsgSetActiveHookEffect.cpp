#include "game/shell/messages/MsgSetActiveHookEffect.h"

namespace tidewake {

MsgSetActiveHookEffect::MsgSetActiveHookEffect(eAbilityType type, bool active) : Msg(0, 0.0f) {
    // GameSceneManager and FishHook are not on main yet: outside Play nothing happens.
    (void)type;
    (void)active;
}

}  // namespace tidewake

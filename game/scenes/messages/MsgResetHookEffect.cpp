#include "game/services/messages/MsgResetHookEffect.h"

#include "game/player/user/User.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

MsgResetHookEffect::MsgResetHookEffect() : Msg(0, 0.0f) {
    if (!currentPlayScene()) return;
    User::instance().userStatus().resetBaitSize();
    FishHook* hook = currentFishHook();
    if (!hook) return;
    hook->setActiveBaitGuardEffect(false);
    hook->setActiveHideBaitEffect(false);
    hook->setActiveSpecialHookEffect(false);
}

}  // namespace tidewake

/*
 * Resets the user's bait size and switches off three hook effects, but only while the play scene
 * is current.
 */
#include "game/services/messages/MsgResetHookEffect.h"

#include "game/player/user/User.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work() {
    if (!currentPlayScene()) return;
    User::instance().userStatus().resetBaitSize();
    FishHook* hook = currentFishHook();
    // The bait size is user state and is already reset, so a missing hook skips just the effects.
    if (!hook) return;
    hook->setActiveBaitGuardEffect(false);
    hook->setActiveHideBaitEffect(false);
    hook->setActiveSpecialHookEffect(false);
}

const bool kWorkJoined = (MsgResetHookEffect::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

/*
 * Reserves a respawn for the fish hanging on the hook, then empties the hook.
 */
#include "game/services/messages/MsgRespawnHangedFish.h"

#include "game/fishing/map/Fish.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work() {
    FishHook* hook = currentFishHook();
    Fish* fish = hook ? hook->hangedFish().get() : nullptr;
    if (!fish) return;
    // The fish was reached through the hook, so it is used before the hook lets go of it.
    fish->reserveRespawn();
    hook->setHangedFish({});
}

const bool kWorkJoined = (MsgRespawnHangedFish::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

/*
 * Recolours the current rig's hook for a given size type; when no hook is found the message does
 * nothing.
 */
#include "game/services/messages/MsgRefreshBaitColor.h"

#include "game/fishing/rig/FishHook.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work(eSizeType type) {
    if (FishHook* hook = currentFishHook()) hook->setColorBySizeType(type);
}

const bool kWorkJoined = (MsgRefreshBaitColor::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

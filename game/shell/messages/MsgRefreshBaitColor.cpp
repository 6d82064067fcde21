/*
 * Passes the given size class to the current hook, which picks the colour; without a hook nothing
 * happens.
 */
#include "game/shell/messages/MsgRefreshBaitColor.h"

#include "game/fishing/hook/FishHook.h"
#include "game/shell/messages/PlaySceneTarget.h"

namespace tidewake {

MsgRefreshBaitColor::MsgRefreshBaitColor(eSizeType type) : Msg(0, 0.0f) {
    if (FishHook* hook = currentFishHook()) hook->setColorBySizeType(type);
}

}  // namespace tidewake

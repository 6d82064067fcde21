#include "game/services/messages/MsgRefreshBaitColor.h"

#include "game/fishing/rig/FishHook.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

MsgRefreshBaitColor::MsgRefreshBaitColor(eSizeType type) : Msg(0, 0.0f) {
    if (FishHook* hook = currentFishHook()) hook->setColorBySizeType(type);
}

}  // namespace tidewake

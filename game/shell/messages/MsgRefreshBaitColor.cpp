#include "game/shell/messages/MsgRefreshBaitColor.h"

#include "game/shell/messages/PlaySceneTarget.h"

namespace tidewake {

MsgRefreshBaitColor::MsgRefreshBaitColor(eSizeType type) : Msg(0, 0.0f) {
    if (Player* player = currentPlayer())
        if (FishHook* hook = player->fishHook().get()) hook->setColorBySizeType(type);
}

}  // namespace tidewake

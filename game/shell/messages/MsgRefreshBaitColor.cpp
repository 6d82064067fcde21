#include "game/shell/messages/MsgRefreshBaitColor.h"

namespace tidewake {

MsgRefreshBaitColor::MsgRefreshBaitColor(eSizeType type) : Msg(0, 0.0f) {
    // GameSceneManager and FishHook are not on main yet: no hook to colour.
    (void)type;
}

}  // namespace tidewake

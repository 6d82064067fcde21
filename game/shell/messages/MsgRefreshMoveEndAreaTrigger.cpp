#include "game/shell/messages/MsgRefreshMoveEndAreaTrigger.h"

namespace tidewake {

MsgRefreshMoveEndAreaTrigger::MsgRefreshMoveEndAreaTrigger() : Msg(0, 0.0f) {
    // GameSceneManager and FishingManager are not on main yet: no sailing limit to move.
}

}  // namespace tidewake

#include "game/shell/messages/MsgChangeBoat.h"

namespace tidewake {

MsgChangeBoat::MsgChangeBoat() : Msg(0, 0.0f) {
    // GameSceneManager and the rig's Boat are not on main yet: no play scene to change.
}

}  // namespace tidewake

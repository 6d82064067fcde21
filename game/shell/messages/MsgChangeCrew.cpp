#include "game/shell/messages/MsgChangeCrew.h"

namespace tidewake {

MsgChangeCrew::MsgChangeCrew() : Msg(0, 0.0f) {
    // GameSceneManager and the rig's Crew are not on main yet: no play scene to change.
}

}  // namespace tidewake

#include "game/shell/messages/MsgChangeBoat.h"

#include "game/data/user/User.h"
#include "game/shell/messages/PlaySceneTarget.h"

namespace tidewake {

MsgChangeBoat::MsgChangeBoat() : Msg(0, 0.0f) {
    if (Player* player = currentPlayer()) player->boat()->setBoat(User::instance().userBoat().equipId());
}

}  // namespace tidewake

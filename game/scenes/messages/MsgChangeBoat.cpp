/*
 * Puts the user's equipped boat on the current rig when the message is posted; without a rig or
 * boat nothing happens.
 */
#include "game/services/messages/MsgChangeBoat.h"

#include "game/player/user/User.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work() {
    Player* rig = currentPlayer();
    if (Boat* boat = rig ? rig->boat().get() : nullptr) boat->setBoat(User::instance().userBoat().equipId());
}

const bool kWorkJoined = (MsgChangeBoat::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

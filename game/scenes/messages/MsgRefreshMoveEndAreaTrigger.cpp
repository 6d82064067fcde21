/*
 * Passes the message on to the current play scene's fishing manager, which does the refresh;
 * outside Play it has no effect.
 */
#include "game/services/messages/MsgRefreshMoveEndAreaTrigger.h"

#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work() {
    if (FishingManager* fishing = currentFishingManager().get()) fishing->refreshMoveEndAreaTrigger();
}

const bool kWorkJoined = (MsgRefreshMoveEndAreaTrigger::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

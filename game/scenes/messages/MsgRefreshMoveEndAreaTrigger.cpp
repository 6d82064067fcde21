#include "game/services/messages/MsgRefreshMoveEndAreaTrigger.h"

#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

MsgRefreshMoveEndAreaTrigger::MsgRefreshMoveEndAreaTrigger() : Msg(0, 0.0f) {
    if (FishingManager* fishing = currentFishingManager().get()) fishing->refreshMoveEndAreaTrigger();
}

}  // namespace tidewake

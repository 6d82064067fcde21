/*
 * Forwards a fishing state and its arguments to the current fishing manager; without one the
 * request is dropped, not queued.
 */
#include "game/services/messages/MsgSetFishingState.h"

#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work(FishingStateMachine::eCase state, const Zelkor::Args& args) {
    if (FishingManager* fishing = currentFishingManager().get()) fishing->setStateCase(state, args);
}

const bool kWorkJoined = (MsgSetFishingState::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

#include "game/services/messages/MsgSetFishingState.h"

#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

MsgSetFishingState::MsgSetFishingState(FishingStateMachine::eCase state, const Zelkor::Args& args) : Msg(0, 0.0f) {
    if (FishingManager* fishing = currentFishingManager().get()) fishing->setStateCase(state, args);
}

}  // namespace tidewake

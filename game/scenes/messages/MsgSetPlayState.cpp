#include "game/services/messages/MsgSetPlayState.h"

#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

MsgSetPlayState::MsgSetPlayState(PlayStateMachine::eCase state, const Zelkor::Args& args) : Msg(0, 0.0f) {
    if (engine::Ref<PlayScene> play = currentPlayScene()) play->setStateCase(state, args);
}

}  // namespace tidewake

/*
 * Forwards a play state and its arguments to the current play scene; in other scenes the request
 * is dropped.
 */
#include "game/services/messages/MsgSetPlayState.h"

#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work(PlayStateMachine::eCase state, const Zelkor::Args& args) {
    if (engine::Ref<PlayScene> play = currentPlayScene()) play->setStateCase(state, args);
}

const bool kWorkJoined = (MsgSetPlayState::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

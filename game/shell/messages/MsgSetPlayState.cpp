/*
 * Passes the state and its arguments to the play scene, or does nothing when HudState returns
 * none.
 */
#include "game/shell/messages/MsgSetPlayState.h"

#include "game/shell/hud/HudState.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

MsgSetPlayState::MsgSetPlayState(PlayStateMachine::eCase state, const Zelkor::Args& args) : Msg(0, 0.0f) {
    if (engine::Ref<PlayScene> play = HudState::playScene()) play->setStateCase(state, args);
}

}  // namespace tidewake

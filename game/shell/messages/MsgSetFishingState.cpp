/*
 * Moves the play scene's fishing manager to the given state while the message is constructed. The
 * request is dropped, not kept for later, when Play is not the current scene.
 */
#include "game/shell/messages/MsgSetFishingState.h"

#include "game/fishing/manager/FishingManager.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

MsgSetFishingState::MsgSetFishingState(FishingStateMachine::eCase state, const Zelkor::Args& args) : Msg(0, 0.0f) {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    if (FishingManager* fishing = play->fishingMgr().get()) fishing->setStateCase(state, args);
}

}  // namespace tidewake

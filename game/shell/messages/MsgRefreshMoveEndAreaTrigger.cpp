/*
 * Asks the play scene's fishing manager to refresh its move-end area trigger, during construction
 * of the message. Outside Play, or without a scene manager or fishing manager, it does nothing.
 */
#include "game/shell/messages/MsgRefreshMoveEndAreaTrigger.h"

#include "game/fishing/manager/FishingManager.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

MsgRefreshMoveEndAreaTrigger::MsgRefreshMoveEndAreaTrigger() : Msg(0, 0.0f) {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    FishingManager* fishing = play->fishingMgr().get();
    if (fishing) fishing->refreshMoveEndAreaTrigger();
}

}  // namespace tidewake

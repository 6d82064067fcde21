/*
 * Applies the user's equipped boat id to the boat in the play scene. The constructor walks from
 * the scene manager through the fishing manager and player to the boat, and stops without a change
 * when a link is missing.
 */
#include "game/shell/messages/MsgChangeBoat.h"

#include "game/data/user/User.h"
#include "game/fishing/manager/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

MsgChangeBoat::MsgChangeBoat() : Msg(0, 0.0f) {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    FishingManager* fishing = play->fishingMgr().get();
    Player* rig = fishing ? fishing->player().get() : nullptr;
    if (Boat* boat = rig ? rig->boat().get() : nullptr) boat->setBoat(User::instance().userBoat().equipId());
}

}  // namespace tidewake

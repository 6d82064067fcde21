/*
 * Releases the fish hanging on the play scene's hook and books its respawn. Without a hook or a
 * hanging fish nothing happens.
 */
#include "game/shell/messages/MsgRespawnHangedFish.h"

#include "game/fishing/fish/Fish.h"
#include "game/fishing/hook/FishHook.h"
#include "game/fishing/manager/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

MsgRespawnHangedFish::MsgRespawnHangedFish() : Msg(0, 0.0f) {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    FishingManager* fishing = play->fishingMgr().get();
    Player* player = fishing ? fishing->player().get() : nullptr;
    FishHook* hook = player ? player->fishHook().get() : nullptr;
    if (!hook) return;
    engine::Ref<Fish> fish = hook->hangedFish();
    if (!fish) return;
    // Booked before the hook is cleared; once it is empty, a second message stops at the check
    // above and does not book the same fish twice.
    fish->reserveRespawn();
    hook->setHangedFish({});
}

}  // namespace tidewake

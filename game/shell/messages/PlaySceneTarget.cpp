/*
 * Each look-up builds on the one before: player from fishing manager, fishing manager from play
 * scene, play scene from GameSceneManager. A missing link gives an empty result, and nothing is
 * cached between calls.
 */
#include "game/shell/messages/PlaySceneTarget.h"

#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"

namespace tidewake {

engine::Ref<PlayScene> currentPlayScene() {
    engine::Ref<PlayScene> play;
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance()) scenes->tryGetCurrentScene(eScene::Play, play);
    return play;
}

engine::Ref<FishingManager> currentFishingManager() {
    const engine::Ref<PlayScene> play = currentPlayScene();
    return play ? play->fishingMgr() : engine::Ref<FishingManager>();
}

Player* currentPlayer() {
    FishingManager* fishing = currentFishingManager().get();
    return fishing ? fishing->player().get() : nullptr;
}

}  // namespace tidewake

/*
 * Walks from the scene manager to the play scene, its fishing manager, the player and the hook,
 * each lookup building on the one before.
 */
#include "game/scenes/messages/PlaySceneTarget.h"

#include "game/fishing/rig/Player.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/names/eScene.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

namespace {

template <class S>
engine::Ref<S> currentSceneAs(std::string_view name) {
    engine::Ref<S> scene;
    // The call's result is not tested: the reference starts out empty, and callers test what comes
    // back.
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance()) scenes->tryGetCurrentScene(name, scene);
    return scene;
}

}  // namespace

engine::Ref<PlayScene> currentPlayScene() { return currentSceneAs<PlayScene>(eScene::Play); }

engine::Ref<AquariumScene> currentAquariumScene() { return currentSceneAs<AquariumScene>(eScene::Aquarium); }

engine::Ref<UIPlayScene> currentPlayUI() {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    return scenes ? scenes->getCurrentUI<UIPlayScene>() : engine::Ref<UIPlayScene>();
}

engine::Ref<FishingManager> currentFishingManager() {
    const engine::Ref<PlayScene> play = currentPlayScene();
    return play ? play->fishingMgr() : engine::Ref<FishingManager>();
}

Player* currentPlayer() {
    // The reference returned here is a temporary that ends with this statement, so the raw pointer
    // counts on the scene holding the manager and must not be stored.
    FishingManager* fishing = currentFishingManager().get();
    return fishing ? fishing->player().get() : nullptr;
}

FishHook* currentFishHook() {
    Player* player = currentPlayer();
    return player ? player->fishHook().get() : nullptr;
}

}  // namespace tidewake

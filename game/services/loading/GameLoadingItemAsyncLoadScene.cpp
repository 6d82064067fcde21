#include "game/services/loading/GameLoadingItemAsyncLoadScene.h"

#include "game/services/loading/GameLoadingItemLoadScene.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

void GameLoadingItemAsyncLoadScene::run(ProgressCallback callback) {
    GameLoadingItemLoadScene::disposeSceneUI();
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (!scenes) return;
    // The scene manager asks for a callback; without one the step only switches.
    if (!callback) callback = [](float) {};
    scenes->asyncLoadScene(sceneName(), std::move(callback), loadSceneData());
}

}  // namespace tidewake

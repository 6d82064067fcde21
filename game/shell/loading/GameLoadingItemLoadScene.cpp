#include "game/shell/loading/GameLoadingItemLoadScene.h"

#include "game/shell/scene/GameSceneManager.h"

namespace tidewake {

void GameLoadingItemLoadScene::disposeSceneUI() {
    // TextCounterManager::Dispose() and GameUIManager::Dispose() go here once the counters and
    // the game's window manager are on main.
}

void GameLoadingItemLoadScene::run(ProgressCallback callback) {
    disposeSceneUI();
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance())
        scenes->loadScene(sceneName(), loadSceneData());
    // Reported even when there was no scene manager, so whoever waits for this step's progress is
    // not held up.
    if (callback) callback(1.0f);
}

}  // namespace tidewake

/*
 * Clears the counters and windows of the scene being left, then switches scene in the same call,
 * so the single progress report of 1 comes after loadScene returns.
 */
#include "game/services/loading/GameLoadingItemLoadScene.h"

#include "game/services/counter/TextCounterManager.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

void GameLoadingItemLoadScene::disposeSceneUI() {
    if (engine::Ref<TextCounterManager> counters = TextCounterManager::instance()) counters->Dispose();
    // Null until a disposer is registered; the windows are then left alone.
    if (s_windowsDisposer) s_windowsDisposer();
}

void GameLoadingItemLoadScene::run(ProgressCallback callback) {
    disposeSceneUI();
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance())
        scenes->loadScene(sceneName(), loadSceneData());
    if (callback) callback(1.0f);
}

}  // namespace tidewake

/*
 * Clears the text counters and windows of the old scene, then asks the scene manager to load the
 * next one.
 */
#include "game/scenes/loading/GameLoadingItemLoadScene.h"

#include "game/services/counter/TextCounterManager.h"
#include "game/scenes/scene/GameSceneManager.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

void GameLoadingItemLoadScene::disposeSceneUI() {
    if (engine::Ref<TextCounterManager> counters = TextCounterManager::instance()) counters->Dispose();
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->Dispose();
}

void GameLoadingItemLoadScene::run(ProgressCallback callback) {
    disposeSceneUI();
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance())
        scenes->loadScene(sceneName(), loadSceneData());
    // Progress has no steps in between: it goes to 1 once loadScene() has returned, or at once
    // without a scene manager.
    if (callback) callback(1.0f);
}

}  // namespace tidewake

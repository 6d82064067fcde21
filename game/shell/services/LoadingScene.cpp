/*
 * Calls the ad manager's start-game show first, then loads scene 1.
 */
#include "game/shell/services/LoadingScene.h"

#include "engine/scene/SceneManager.h"
#include "game/shell/services/ADManager.h"

namespace tidewake {

void LoadingScene::SceneLoading() {
    ADManager::ShowStartGame();
    engine::SceneManager::loadScene(1);
}

}  // namespace tidewake

#include "game/shell/scene/AquariumScene.h"

#include <memory>

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/SceneLoads.h"

namespace tidewake {

void AquariumScene::initialize() {
    GameScene::initialize();
    // GameUIManager::initialize, MapManager::initialize and setAquarium(aquariumId of the
    // handed AquariumLoadSceneData) and CameraController::initialize come here as they land.
}

void AquariumScene::update() {
    GameScene::update();
    // MapManager::update() comes here once it lands.
    if (!engine::Input::getKeyUp(engine::BackKey)) return;
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (scenes && scenes->isLoading()) return;
    // TutorialManager::isRunning and an open game window (closed unless it fades) are
    // consulted here once they land.
    loadPlayScene();
}

bool AquariumScene::loadPlayScene() {
    // A second tap on the exit, or the back key after it, must not start a second load.
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    // The flag stops a second request even without a scene manager; the manager's count also stops
    // one while some other overlay or wait item is at work.
    if (m_isSceneLoading || (scenes && scenes->isLoading())) return false;
    m_isSceneLoading = true;
    SceneLoads::loadBehindOverlay(eScene::Play, std::make_shared<Zelkor::LoadSceneData>());
    return true;
}

void AquariumScene::Dispose(bool disposing) {
    // MapManager::Dispose() comes first here once it lands.
    GameScene::Dispose(disposing);
}

}  // namespace tidewake

// The scenes that put the game together: logo, start, data and map loads, aquarium; play has its own folder.
#include "game/scenes/scene/AquariumScene.h"

#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "framework/console/Console.h"
#include "game/fishing/map/MapManager.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/services/names/eScene.h"
#include "game/services/names/eTag.h"
#include "game/services/scene/AquariumLoadSceneData.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/services/loading/SceneLoads.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/windows/tutorial/TutorialManager.h"

namespace tidewake {

namespace {

// The aquarium's fish patrol inside its field map.
const bool kSceneMapsJoined = (SceneMaps::joinAquarium([] {
                                   engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
                                   engine::Ref<AquariumScene> scene;
                                   if (!scenes || !scenes->tryGetCurrentScene<AquariumScene>(eScene::Aquarium, scene))
                                       return engine::Ref<MapManager>();
                                   return scene->mapMgr();
                               }),
                               true);

engine::Ref<AquariumScene> currentAquarium() {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<AquariumScene> scene;
    if (scenes) scenes->tryGetCurrentScene<AquariumScene>(eScene::Aquarium, scene);
    return scene;
}

// The aquarium HUD finds itself and leaves through the scene's own guard.
const bool kHudJoined = (UIAquariumScene::join(
                             [] {
                                 engine::Ref<AquariumScene> scene = currentAquarium();
                                 return scene ? scene->getUI<UIAquariumScene>() : engine::Ref<UIAquariumScene>();
                             },
                             [] {
                                 engine::Ref<AquariumScene> scene = currentAquarium();
                                 if (!scene) return false;
                                 scene->loadPlayScene();
                                 return true;
                             }),
                         true);

}  // namespace

void AquariumScene::onAwake() {
    Zelkor::Console::assert_(m_mapMgr.isValid(), "m_mapMgr is null");
    Zelkor::Console::assert_(m_cameraController.isValid(), "m_cameraController is null");
}

void AquariumScene::initialize() {
    GameScene::initialize();
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->initialize(std::string(eTag::RootCanvas));
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    const auto* block =
        scenes ? dynamic_cast<const AquariumLoadSceneData*>(scenes->loadData().get()) : nullptr;
    if (MapManager* map = m_mapMgr.get()) {
        map->initialize();
        // Every way into the aquarium names one; without it the first aquarium is shown.
        map->setAquarium(block ? block->aquariumId : 1);
    }
    if (CameraController* camera = m_cameraController.get()) camera->initialize();
}

void AquariumScene::update() {
    GameScene::update();
    if (MapManager* map = m_mapMgr.get()) map->update();
    if (!engine::Input::getKeyUp(engine::kBackKey)) return;
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (scenes && scenes->isLoading()) return;
    if (TutorialManager::instance().isRunning()) return;
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) {
        // Here only the fade holds a window against the back key.
        if (engine::Ref<UIGameWindow> window = windows->getLastWindow<UIGameWindow>()) {
            if (!window->isWindowTwenning()) window->onClose();
            return;
        }
    }
    loadPlayScene();
}

bool AquariumScene::loadPlayScene() {
    // A second tap on the exit, or the back key after it, must not start a second load.
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (m_isSceneLoading || (scenes && scenes->isLoading())) return false;
    m_isSceneLoading = true;
    SceneLoads::loadBehindOverlay(eScene::Play, std::make_shared<Zelkor::LoadSceneData>());
    return true;
}

void AquariumScene::Dispose(bool disposing) {
    if (disposing) {
        if (MapManager* map = m_mapMgr.get()) map->Dispose();
    }
    GameScene::Dispose(disposing);
}

}  // namespace tidewake

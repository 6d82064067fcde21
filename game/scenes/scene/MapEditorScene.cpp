/*
 * Redirects at once: as soon as the base scene has initialised, it asks the scene manager, if
 * there is one, for "Start".
 */
#include "game/scenes/scene/MapEditorScene.h"

#include <memory>
#include <string>

#include "game/services/names/eScene.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

void MapEditorScene::initialize() {
    GameScene::initialize();
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance())
        scenes->loadScene(std::string(eScene::Start), std::make_shared<Zelkor::LoadSceneData>());
}

}  // namespace tidewake

/*
 * Starts a scene in order: base initialisation, registration as current scene, time scale.
 */
#include "game/services/scene/GameScene.h"

#include "engine/core/Time.h"
#include "game/services/scene/GameSceneManager.h"

namespace tidewake {

void GameScene::initialize() {
    Zelkor::Scene::initialize();
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance())
        scenes->setCurrentScene(engine::Ref<Zelkor::Scene>(this));
    // Runs even without a scene manager.
    engine::Time::setTimeScale(1.0f);
}

}  // namespace tidewake

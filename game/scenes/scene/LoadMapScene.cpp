/*
 * Writes the chosen map and a fresh boat position into the player's state before loading play,
 * which reads the map id from there and not from the load data.
 */
#include "game/scenes/scene/LoadMapScene.h"

#include <memory>

#include "framework/console/Console.h"
#include "game/player/user/User.h"
#include "game/services/names/eScene.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/services/scene/LoadMapLoadSceneData.h"
#include "game/services/scene/PlayLoadSceneData.h"
#include "game/services/loading/SceneLoads.h"

namespace tidewake {

void LoadMapScene::initialize() {
    GameScene::initialize();
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    const auto* block =
        scenes ? dynamic_cast<const LoadMapLoadSceneData*>(scenes->loadData().get()) : nullptr;
    if (block)
        User::instance().userMap().setCurMapId(block->mapId);  // saved at once
    else
        Zelkor::Console::error("LoadMap has no map to load; the current map stays");
    // Reset even when no map was given, so an x from the previous visit is not carried over.
    User::instance().userInfo().setCurPlayerPosX(0.0f);
    auto next = std::make_shared<PlayLoadSceneData>();
    next->isReLoad = false;
    SceneLoads::loadBehindOverlay(eScene::Play, next);
}

}  // namespace tidewake

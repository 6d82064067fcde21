/*
 * Builds a scene overlay container for each call, gives it a single scene-load step and starts it;
 * the two entry points differ only in whether that step switches synchronously or asynchronously.
 */
#include "game/services/loading/SceneLoads.h"

#include <memory>
#include <string>

#include "game/services/loading/GameLoadingItemAsyncLoadScene.h"
#include "game/services/loading/GameLoadingItemLoadScene.h"
#include "game/services/loading/GameSceneLoadingContainer.h"

namespace tidewake {

void SceneLoads::loadBehindOverlay(std::string_view sceneName, Zelkor::LoadSceneDataPtr loadData) {
    auto container = std::make_shared<GameSceneLoadingContainer>();
    // The step gets its own string, because the view's text need not outlive this call.
    container->add(std::make_shared<GameLoadingItemLoadScene>(std::string(sceneName), std::move(loadData)));
    container->start();
}

void SceneLoads::asyncLoadBehindOverlay(std::string_view sceneName, Zelkor::LoadSceneDataPtr loadData) {
    auto container = std::make_shared<GameSceneLoadingContainer>();
    container->add(
        std::make_shared<GameLoadingItemAsyncLoadScene>(std::string(sceneName), std::move(loadData)));
    container->start();
}

}  // namespace tidewake

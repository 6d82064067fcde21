/*
 * Makes the loading screen from the resource at ResPath, or gives back an empty ref when there is
 * no resource manager.
 */
#include "game/scenes/loading/GameSceneLoadingContainer.h"

#include "game/scenes/loading/GameSceneUILoading.h"
#include "game/services/resource/ResourceManager.h"

namespace tidewake {

engine::Ref<Zelkor::UILoading> GameSceneLoadingContainer::loadLoadingUI() {
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    if (!resources) return {};
    return resources->instantiate<GameSceneUILoading>(ResPath);
}

}  // namespace tidewake

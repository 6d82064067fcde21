/*
 * Supplies the scene overlay for its base container by instantiating the template at ResPath;
 * without a resource manager it returns an empty reference.
 */
#include "game/services/loading/GameSceneLoadingContainer.h"

#include "game/services/loading/GameSceneUILoading.h"
#include "game/services/resource/ResourceManager.h"

namespace tidewake {

engine::Ref<Zelkor::UILoading> GameSceneLoadingContainer::loadLoadingUI() {
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    if (!resources) return {};
    return resources->instantiate<GameSceneUILoading>(ResPath);
}

}  // namespace tidewake

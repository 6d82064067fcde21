// Scene loads behind the overlay: the load steps, their containers and overlays.
#include "game/services/loading/GameLoadingContainer.h"

#include "game/services/loading/GameUILoading.h"
#include "game/services/resource/ResourceManager.h"

namespace tidewake {

engine::Ref<Zelkor::UILoading> GameLoadingContainer::loadLoadingUI() {
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    if (!resources) return {};
    return resources->instantiate<GameUILoading>(ResPath);
}

}  // namespace tidewake

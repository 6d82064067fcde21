// Resource loading by path.
#include "game/services/resource/ResourceManager.h"

#include "engine/core/Log.h"
#include "framework/console/Console.h"
#include "game/data/tables/GameTableManager.h"

namespace tidewake {

// For "UI/Icons/icon_star" the atlases are asked for "icon_star" first, so an atlas sprite hides a
// single file of the same name in any folder. An atlas hit never enters m_resources.
std::shared_ptr<engine::Sprite> ResourceManager::getSprite(const std::string& resPath) {
    if (std::shared_ptr<engine::Sprite> sprite = getSpriteInAtlas(engine::Resources::fileName(resPath)))
        return sprite;
    return getResource<engine::Sprite>(resPath);
}

std::shared_ptr<engine::Sprite> ResourceManager::getSpriteInAtlas(const std::string& spriteName) const {
    for (const auto& atlas : m_spriteAtlas) {
        // An empty entry in the authored list is skipped; the call below would dereference null.
        if (!atlas) continue;
        if (std::shared_ptr<engine::Sprite> sprite = atlas->getSprite(spriteName)) return sprite;
    }
    return nullptr;
}

void ResourceManager::Dispose(bool disposing) {
    if (!disposing) return;
    // The cache lets go of its shared references first; while it held them, the assets would still
    // be in use when the engine looks for unused ones.
    m_resources.clear();
    engine::Resources::unloadUnusedAssets();
}

std::string ResourceManager::resourcePath(int32_t resourceId) {
    return GameTableManager::instance().getResourceFullPath(resourceId);
}

engine::Ref<engine::SceneObject> ResourceManager::instantiateObject(const std::string& resPath,
                                                                    engine::Transform* parent) {
    // Only the template is cached; each call makes a new copy from it.
    std::shared_ptr<engine::Template> original = getResource<engine::Template>(resPath);
    if (!original) return {};
    engine::Ref<engine::SceneObject> copy = engine::instantiate(*original, parent);
    if (copy) copy->setName(engine::Resources::fileName(resPath));
    return copy;
}

void ResourceManager::logMissing(const std::string& resPath) {
    // The engine log gets the text as it stands; the console formats it with the path.
    engine::Log::normal("{0} is not found");
    Zelkor::Console::error("{0} is not found", resPath);
}

}  // namespace tidewake

#pragma once
// Loads assets by resource path or by Resource-table id, keeps every loaded asset for the run,
// copies templates, and looks sprites up in the authored atlases before loading them one by
// one. Kept across scene loads.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/Templates.h"
#include "framework/singleton/ComponentSingleton.h"

namespace tidewake {

class ResourceManager : public Zelkor::ComponentSingleton<ResourceManager> {
public:
    // Authored on the manager's object: searched in list order.
    std::vector<std::shared_ptr<engine::SpriteAtlas>> m_spriteAtlas;

    // The cached asset as T (null when it is cached as another type), else loadResource.
    template <class T>
    std::shared_ptr<T> getResource(const std::string& resPath);
    // The same with the path of that Resource-table row.
    template <class T>
    std::shared_ptr<T> getResource(int32_t resourceId) {
        return getResource<T>(resourcePath(resourceId));
    }
    // Loads through the engine and caches what it finds; a miss is logged and not cached, so
    // the next request tries again.
    template <class T>
    std::shared_ptr<T> loadResource(const std::string& resPath);

    // A copy of the template under parent (a root without one), named exactly like its
    // template; the copy's T, or null when the template is missing or the copy has no T.
    template <class T>
    engine::Ref<T> instantiate(const std::string& resPath, engine::Transform* parent = nullptr);
    template <class T>
    engine::Ref<T> instantiate(int32_t resourceId, engine::Transform* parent = nullptr) {
        return instantiate<T>(resourcePath(resourceId), parent);
    }

    // The sprite named like the path's file name from the first atlas holding one, else the
    // single sprite file at resPath.
    std::shared_ptr<engine::Sprite> getSprite(const std::string& resPath);
    // The sprite of that name from the first atlas holding one, or null.
    std::shared_ptr<engine::Sprite> getSpriteInAtlas(const std::string& spriteName) const;

    // Empties the cache and asks the engine to release what nothing references.
    virtual void Dispose() { Dispose(true); }

    std::size_t cachedCount() const { return m_resources.size(); }

protected:
    virtual void Dispose(bool disposing);

private:
    struct Cached {
        std::type_index type;
        std::shared_ptr<void> asset;
    };
    // "path/fileName" of the Resource-table row (Resource table lookups log a missing row).
    static std::string resourcePath(int32_t resourceId);
    engine::Ref<engine::SceneObject> instantiateObject(const std::string& resPath, engine::Transform* parent);
    static void logMissing(const std::string& resPath);

    std::map<std::string, Cached> m_resources;
};

template <class T>
std::shared_ptr<T> ResourceManager::getResource(const std::string& resPath) {
    auto it = m_resources.find(resPath);
    if (it != m_resources.end())
        return it->second.type == typeid(T) ? std::static_pointer_cast<T>(it->second.asset) : nullptr;
    return loadResource<T>(resPath);
}

template <class T>
std::shared_ptr<T> ResourceManager::loadResource(const std::string& resPath) {
    auto it = m_resources.find(resPath);
    if (it != m_resources.end())
        return it->second.type == typeid(T) ? std::static_pointer_cast<T>(it->second.asset) : nullptr;
    engine::Log::normal(resPath);
    std::shared_ptr<T> asset = engine::Resources::load<T>(resPath);
    if (!asset) {
        logMissing(resPath);
        return nullptr;
    }
    m_resources.emplace(resPath, Cached{typeid(T), asset});
    return asset;
}

template <class T>
engine::Ref<T> ResourceManager::instantiate(const std::string& resPath, engine::Transform* parent) {
    engine::Ref<engine::SceneObject> copy = instantiateObject(resPath, parent);
    return copy ? copy->template getComponent<T>() : engine::Ref<T>();
}

}  // namespace tidewake

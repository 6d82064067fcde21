#pragma once
// Cached loading of assets by resource path, synchronous and asynchronous, with sprite atlases.
// The cache keeps every asset for the life of the manager; misses are not cached (each one is
// logged). A game derives from it: `class Res : public Zelkor::ResourceManager<Res>`.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/Templates.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Zelkor {

template <class T>
class ResourceManager : public ComponentSingleton<T> {
public:
    // The cached asset as R (null when it is cached as another type), else loadObject.
    template <class R>
    std::shared_ptr<R> load(std::string_view resPath) {
        auto it = m_res.find(std::string(resPath));
        if (it != m_res.end()) return cachedAs<R>(it->second);
        return loadObject<R>(resPath);
    }

    // The cached asset as R, else loads R from the resource folder and caches it. A missing
    // asset logs "Failed loadObject(), {0} is not found" and gives null.
    template <class R>
    std::shared_ptr<R> loadObject(std::string_view resPath) {
        std::string path(resPath);
        auto it = m_res.find(path);
        if (it != m_res.end()) return cachedAs<R>(it->second);
        std::shared_ptr<R> asset = engine::Resources::load<R>(path);
        if (!asset) {
            Console::error("Failed loadObject(), {0} is not found", path);
            return nullptr;
        }
        m_res.insert_or_assign(path, Cached{std::type_index(typeid(R)), asset});
        return asset;
    }

    // A copy of the template at resPath in the scene, as its K component; empty when the
    // template is missing or the copy has no K.
    template <class K>
    engine::Ref<K> instantate(std::string_view resPath) {
        std::shared_ptr<engine::Template> original = load<engine::Template>(resPath);
        if (!original) return {};
        engine::Ref<engine::SceneObject> copy = engine::instantiate(*original);
        if (!copy) return {};
        return copy->template getComponent<K>();
    }

    // A cached asset goes to callback at once; else loadObjectAsync. An empty callback is skipped.
    template <class R>
    void loadAsync(std::string_view resPath, std::function<void(std::shared_ptr<R>)> callback) {
        loadObjectAsync<R>(resPath, std::move(callback));
    }

    // A cached asset goes to callback at once; otherwise an asynchronous load whose asset is
    // cached (or logged as missing) when it is done, then handed to callback (null when missing).
    template <class R>
    void loadObjectAsync(std::string_view resPath, std::function<void(std::shared_ptr<R>)> callback) {
        std::string path(resPath);
        auto it = m_res.find(path);
        if (it != m_res.end()) {
            if (callback) callback(cachedAs<R>(it->second));
            return;
        }
        this->startRoutine(coWaitLoadAsync<R>(path, engine::Resources::loadAsync<R>(path), std::move(callback)));
    }

    // Loads the template asynchronously, makes a copy and hands its K component to callback
    // (empty when the template is missing or the copy has none). Asserts a callback is given.
    template <class K>
    void instantateAsync(std::string_view resPath, std::function<void(engine::Ref<K>)> callback) {
        Console::assert_(static_cast<bool>(callback), "callback is null");
        loadAsync<engine::Template>(resPath, [callback](std::shared_ptr<engine::Template> original) {
            engine::Ref<K> component;
            if (original) {
                engine::Ref<engine::SceneObject> copy = engine::instantiate(*original);
                if (copy) component = copy->template getComponent<K>();
            }
            if (callback) callback(component);
        });
    }

    // The sprite of that name from the first atlas that holds one, else null.
    std::shared_ptr<engine::Sprite> getSpriteInAtlas(std::string_view spriteName) const {
        for (const auto& atlas : m_spriteAtlas) {
            if (!atlas) continue;
            if (std::shared_ptr<engine::Sprite> sprite = atlas->getSprite(spriteName)) return sprite;
        }
        return nullptr;
    }
    // The atlas sprite of that name, else the sprite loaded at that path.
    std::shared_ptr<engine::Sprite> getSprite(std::string_view resPath) {
        if (std::shared_ptr<engine::Sprite> sprite = getSpriteInAtlas(resPath)) return sprite;
        return load<engine::Sprite>(resPath);
    }

    // Authored on the component.
    void setSpriteAtlas(std::vector<std::shared_ptr<engine::SpriteAtlas>> atlases) {
        m_spriteAtlas = std::move(atlases);
    }
    std::size_t cachedCount() const { return m_res.size(); }

private:
    struct Cached {
        std::type_index type;
        std::shared_ptr<void> asset;
    };

    template <class R>
    static std::shared_ptr<R> cachedAs(const Cached& cached) {
        if (cached.type != std::type_index(typeid(R))) return nullptr;
        return std::static_pointer_cast<R>(cached.asset);
    }

    template <class R>
    engine::Routine coWaitLoadAsync(std::string path, std::shared_ptr<engine::ResourceRequest<R>> request,
                                    std::function<void(std::shared_ptr<R>)> callback) {
        while (!request->isDone()) co_await engine::nextFrame();
        std::shared_ptr<R> asset = request->asset();
        // Two overlapping loads of one path: the first completion's asset stays cached and
        // both callers get it, so every caller shares one asset.
        auto it = m_res.find(path);
        if (it != m_res.end()) {
            asset = cachedAs<R>(it->second);
        } else if (asset) {
            m_res.insert_or_assign(path, Cached{std::type_index(typeid(R)), asset});
        } else {
            Console::error("Failed loadObject(), {0} is not found", path);
        }
        if (callback) callback(asset);
    }

    std::map<std::string, Cached> m_res;
    std::vector<std::shared_ptr<engine::SpriteAtlas>> m_spriteAtlas;
};

}  // namespace Zelkor

#pragma once
// The component singleton that switches scenes: it disposes the current scene root, collects
// garbage, waits until unused assets are unloaded and loads the next scene, synchronously or
// asynchronously with progress, handing a LoadSceneData record to the new scene. The switch
// runs as a routine on the manager; its first step runs inside the call.
// Derive one manager class T from SceneManager<T>.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneManager.h"
#include "framework/console/Console.h"
#include "framework/scene/LoadSceneData.h"
#include "framework/scene/Scene.h"
#include "framework/singleton/ComponentSingleton.h"
#include "framework/ui/UIScene.h"

namespace Zelkor {

template <class T>
class SceneManager : public ComponentSingleton<T> {
public:
    using ProgressCallback = std::function<void(float progress)>;

    // Empty; subclasses set themselves up.
    virtual void initialize() {}

    // The scene root registers itself here when it initialises.
    void setCurrentScene(engine::Ref<Scene> scene) { m_currentScene = scene; }
    // The record passed with the latest load call (never cleared).
    const LoadSceneDataPtr& loadData() const { return m_loadData; }
    // The scene that was current before the latest load call; empty before the first.
    const std::string& prevSceneName() const { return m_prevSceneName; }
    // The target of the latest load call, from the moment of the call.
    const std::string& currentSceneName() const { return m_currentSceneName; }

    // Switches to sceneName, replacing every scene object that is not kept alive.
    void loadScene(const std::string& sceneName, LoadSceneDataPtr _loadData = nullptr) {
        assertCanLoad(sceneName);
        m_loadData = std::move(_loadData);
        this->startRoutine(coLoadScene(sceneName));
    }
    // Switches asynchronously; callback gets values below 1 while loading, then exactly one 1.
    void asyncLoadScene(const std::string& sceneName, ProgressCallback callback,
                        LoadSceneDataPtr _loadData = nullptr) {
        assertCanLoad(sceneName);
        Console::assert_(static_cast<bool>(callback), "callback is null");
        m_loadData = std::move(_loadData);
        this->startRoutine(coAsyncLoadScene(sceneName, std::move(callback)));
    }

    // Ordinal comparison with the recorded current name.
    bool isCurrentScene(std::string_view sceneName) const { return m_currentSceneName == sceneName; }
    // The current scene root as S, or empty (none, destroyed, or another type).
    template <class S>
    engine::Ref<S> getCurrentScene() const {
        return m_currentScene.template as<S>();
    }
    // The current scene root's UI root as U, or empty.
    template <class U>
    engine::Ref<U> getCurrentUI() const {
        Scene* scene = m_currentScene.get();
        return scene ? scene->template getUI<U>() : engine::Ref<U>();
    }

protected:
    SceneManager() = default;

private:
    void assertCanLoad(const std::string& sceneName) const {
        Console::assert_(!sceneName.empty(), "sceneName is invalid");
        Console::assert_(m_currentScene.isValid(), "m_currentScene is null");
    }

    // Steps shared by both switches: dispose the old root, record the names, collect garbage,
    // wait for the unload of unused assets.
    engine::Routine coPrepare(std::string sceneName) {
        if (Scene* scene = m_currentScene.get()) {
            scene->Dispose();
            m_currentScene.reset();
        }
        m_prevSceneName = m_currentSceneName;
        m_currentSceneName = sceneName;
        engine::Resources::gcCollect();
        std::shared_ptr<engine::AsyncOperation> unload = engine::Resources::unloadUnusedAssets();
        // Checked at once, then once a frame (a plain loop: no temporaries across the suspension).
        while (unload && !unload->isDone()) co_await engine::nextFrame();
    }

    engine::Routine coLoadScene(std::string sceneName) {
        co_await coPrepare(sceneName);
        engine::SceneManager::loadScene(sceneName);
    }

    engine::Routine coAsyncLoadScene(std::string sceneName, ProgressCallback callback) {
        co_await coPrepare(sceneName);
        std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::loadSceneAsync(sceneName);
        for (;;) {
            if (operation->isDone()) {
                if (callback) callback(1.0f);
                co_return;
            }
            if (operation->progress() < 1.0f && callback) callback(operation->progress());
            co_await engine::nextFrame();
        }
    }

    engine::Ref<Scene> m_currentScene;
    LoadSceneDataPtr m_loadData;
    std::string m_prevSceneName;
    std::string m_currentSceneName;
};

}  // namespace Zelkor

#pragma once
// The window manager: a component singleton that opens windows from templates (cached per
// path for the whole run), keeps them by name, keeps a navigation stack of names whose top is
// the window in front, hides the window below when one opens over it, shows it again when the
// one above closes, and destroys a window when its name leaves the stack.
// Derive one manager T from UIManager<T>.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "framework/console/Console.h"
#include "framework/core/DuplicateKey.h"
#include "framework/singleton/ComponentSingleton.h"
#include "framework/ui/CanvasHelper.h"
#include "framework/window/UIWindow.h"
#include "framework/window/UIWindowQueue.h"

namespace Zelkor {

template <class T>
class UIManager : public ComponentSingleton<T> {
public:
    using LastCallback = std::function<void()>;

    // Disposes every window, empties the table and the stack, drops the queue; the template
    // cache stays.
    virtual void Dispose() { Dispose(true); }
    // Stores the tag of the object carrying the root canvas ("RootCanvas" in every game scene).
    virtual void initialize(const std::string& rootCanvasTag) { m_rootCanvasTag = rootCanvasTag; }

    // Opens a W from the template at resPath as the new top (reusing an open window of that
    // name unless forceInstantiate); empty when it cannot be made (the stack is then as before).
    template <class W>
    engine::Ref<W> openWindow(const std::string& resPath, UIWindowCreateDataPtr createData);

    // The close callback given to every window: pops windowName (the top when empty), then runs
    // lastCallback.
    void closeLastWindow(const std::string& windowName, LastCallback lastCallback) {
        popNavigation(windowName, std::move(lastCallback));
    }
    // The window at the top of the stack as W; empty when none or another type.
    template <class W>
    engine::Ref<W> getLastWindow() const {
        if (m_navigation.empty()) return {};
        return getWindow<W>(m_navigation.front());
    }
    // The open window of that name as W; empty when absent or another type.
    template <class W>
    engine::Ref<W> getWindow(const std::string& windowName) const {
        auto it = m_windows.find(windowName);
        return it == m_windows.end() ? engine::Ref<W>() : it->second.template as<W>();
    }
    bool existWindow(const std::string& windowName) const { return m_windows.count(windowName) != 0; }
    // Calls the window's refresh(); logged when there is no such window.
    void refreshWindow(const std::string& windowName) {
        UIWindow* window = findWindow(windowName);
        Console::assert_(window != nullptr, "Failed refreshWindow, {0} is not found", windowName);
        if (window) window->refresh();
    }
    // The canvas of the object tagged with the root canvas tag; empty (logged) without one.
    engine::Ref<engine::Canvas> getCanvas() const {
        engine::Ref<engine::SceneObject> root = engine::World::findWithTag(m_rootCanvasTag);
        Console::assert_(root.isValid(), "Failed getCanvas(), {0} is not found", m_rootCanvasTag);
        return root ? root->template getComponent<engine::Canvas>() : engine::Ref<engine::Canvas>();
    }
    // Hands a window to the queue (resourceId > 0); nothing without a queue.
    void enqueueWindow(int32_t resourceId, UIWindowCreateDataPtr createData) {
        Console::assert_(resourceId > 0, "Invalid resourceId {0}", resourceId);
        if (m_windowQueue) m_windowQueue->enqueue(resourceId, std::move(createData));
    }

    // Number of open windows.
    int32_t windowCount() const { return static_cast<int32_t>(m_windows.size()); }
    // The navigation stack, top first.
    const std::list<std::string>& navigation() const { return m_navigation; }
    UIWindowQueue* windowQueue() const { return m_windowQueue.get(); }

protected:
    UIManager() = default;

    // Where a subclass creates its queue (createWindowQueue<Q>()); the base creates none.
    virtual void createWindowQueue() {}
    // Creates a Q, stores it and starts it with this manager as the host of its routine.
    template <class Q>
    void createWindowQueue() {
        if (m_windowQueue) m_windowQueue->Dispose();
        m_windowQueue = std::make_unique<Q>();
        m_windowQueue->initialize(engine::Ref<engine::Behaviour>(this));
    }

    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        // A copy: a window's Dispose may reach back into the manager.
        std::map<std::string, engine::Ref<UIWindow>> windows;
        windows.swap(m_windows);
        for (auto& [name, window] : windows)
            if (UIWindow* w = window.get()) w->Dispose();
        m_navigation.clear();
        if (m_windowQueue) {
            m_windowQueue->Dispose();
            m_windowQueue.reset();
        }
    }

private:
    UIWindow* findWindow(const std::string& name) const {
        auto it = m_windows.find(name);
        return it == m_windows.end() ? nullptr : it->second.get();
    }

    std::string parseWindowName(const std::string& resPath, bool forceInstantiate) const {
        const std::string fileName = engine::Resources::fileName(resPath);
        if (!forceInstantiate) return fileName;
        // From the number of open windows up to the first free name: after a close that number
        // can name a window that is still open.
        int32_t n = windowCount();
        std::string name;
        do {
            name = fileName + "_" + std::to_string(n++);
        } while (existWindow(name) ||
                 std::find(m_navigation.begin(), m_navigation.end(), name) != m_navigation.end());
        return name;
    }

    void pushNavigation(const std::string& name, bool lastWindowDeactive) {
        Console::trace("----------> pushNavigation {0}", name);
        if (lastWindowDeactive && !m_navigation.empty()) setActiveWindow(m_navigation.front(), false);
        m_navigation.push_front(name);
    }

    // Undoes the push of a window that could not be made: its entry goes and the window below
    // is shown again when it was hidden for it.
    void undoPush(std::string name, bool lastWindowDeactive) {
        auto it = std::find(m_navigation.begin(), m_navigation.end(), name);
        if (it != m_navigation.end()) m_navigation.erase(it);
        if (lastWindowDeactive && !m_navigation.empty()) setActiveWindow(m_navigation.front(), true);
    }

    void popNavigation(std::string popWindowName, LastCallback lastCallback) {
        if (m_navigation.empty()) {
            Console::warning("Failed removeNavigation(), navigation count is zero");
            return;
        }
        std::string name = popWindowName;
        if (name.empty()) {
            name = m_navigation.front();
            m_navigation.pop_front();
        } else {
            auto it = std::find(m_navigation.begin(), m_navigation.end(), name);
            if (it != m_navigation.end()) m_navigation.erase(it);
        }
        Console::trace("<---------- popNavigation {0}", name);
        if (std::find(m_navigation.begin(), m_navigation.end(), name) == m_navigation.end()) {
            auto it = m_windows.find(name);
            engine::Ref<UIWindow> window = it == m_windows.end() ? engine::Ref<UIWindow>() : it->second;
            if (it != m_windows.end()) m_windows.erase(it);
            if (UIWindow* w = window.get())
                w->Dispose();
            else
                Console::warning("popWindow is null, {0}", name);
        } else {
            setActiveWindow(name, false);
        }
        if (!m_navigation.empty()) setActiveWindow(m_navigation.front(), true);
        if (lastCallback) lastCallback();
    }

    // By value: the window may close itself inside setActive and take its stack entry along.
    void setActiveWindow(std::string windowName, bool active) {
        Console::trace("setActiveWindow {0}, active {1}", windowName, active);
        UIWindow* window = findWindow(windowName);
        Console::assert_(window != nullptr, "Failed setActiveWindow(), {0} is null, active {1}", windowName,
                         active);
        if (window) window->setActive(active);
    }

    std::shared_ptr<engine::Template> loadObject(const std::string& resPath) {
        auto it = m_res.find(resPath);
        if (it != m_res.end()) return it->second;
        std::shared_ptr<engine::Template> loaded = engine::Resources::load<engine::Template>(resPath);
        if (!loaded) {
            Console::error("Failed loadObject(), {0} is not found", resPath);
            return nullptr;
        }
        m_res.emplace(resPath, loaded);
        return loaded;
    }

    template <class W>
    engine::Ref<W> instantiateWindow(const std::string& resPath, const std::string& windowName,
                                     const UIWindowCreateDataPtr& createData) {
        engine::Ref<engine::Canvas> canvas = getCanvas();
        std::shared_ptr<engine::Template> original = loadObject(resPath);
        if (!original) {
            Console::error("Failed openWindow, {0} is not found", resPath);
            return {};
        }
        engine::Ref<engine::SceneObject> parent = createData->customParent;
        if (!parent && canvas) parent = engine::Ref<engine::SceneObject>(&canvas->sceneObject());
        engine::Ref<engine::SceneObject> copy =
            engine::instantiate(*original, parent ? &parent->transform() : nullptr);
        if (!copy) return {};  // the engine logged the failed build
        copy->setName(windowName);
        CanvasHelper::setParent(parent ? engine::Ref<engine::Transform>(&parent->transform()) : nullptr,
                                engine::Ref<engine::Transform>(&copy->transform()), true, true, true, true);
        engine::Ref<W> window = copy->template getComponent<W>();
        if (!window) {
            Console::error("Failed openWindow, {0} has no window of the asked type", resPath);
            engine::World::destroy(copy);
            return {};
        }
        insertUnique(m_windows, windowName, engine::Ref<UIWindow>(window));
        engine::Ref<UIManager> self(this);
        createData->closeLastCallback = [self](const std::string& name, std::function<void()> lastCallback) {
            if (UIManager* manager = self.get()) manager->closeLastWindow(name, std::move(lastCallback));
        };
        window->initialize(createData);
        return window;
    }

    std::map<std::string, std::shared_ptr<engine::Template>> m_res;
    std::map<std::string, engine::Ref<UIWindow>> m_windows;
    std::string m_rootCanvasTag;
    std::list<std::string> m_navigation;
    std::unique_ptr<UIWindowQueue> m_windowQueue;
};

template <class T>
template <class W>
engine::Ref<W> UIManager<T>::openWindow(const std::string& resPath, UIWindowCreateDataPtr createData) {
    const bool forceInstantiate = createData ? createData->forceInstantiate : false;
    const bool lastWindowDeactive = createData ? createData->lastWindowDeactive : true;
    const std::string windowName = parseWindowName(resPath, forceInstantiate);
    pushNavigation(windowName, lastWindowDeactive);
    if (!forceInstantiate && existWindow(windowName)) {
        setActiveWindow(windowName, true);
        return getWindow<W>(windowName);
    }
    // A new window keeps its close callback in its create data.
    if (!createData) createData = std::make_shared<UIWindowCreateData>();
    engine::Ref<W> window = instantiateWindow<W>(resPath, windowName, createData);
    if (!window) undoPush(windowName, lastWindowDeactive);
    return window;
}

}  // namespace Zelkor

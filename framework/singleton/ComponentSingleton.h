#pragma once
// Base of managers that live on a scene object (message bus, scene manager, window manager,
// pool manager, the game's managers): instance() returns the registered T or finds or creates
// one. The first T that wakes registers itself and marks its object to survive scene loads.
// Use as `class Bus : public Zelkor::ComponentSingleton<Bus>` (T needs a public default
// constructor).

#include <mutex>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/singleton/SingletonRegistry.h"

namespace Zelkor {

template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    // The registered T; when none is, the first active T found in the loaded objects, or a new
    // object named after T holding one. Empty only when creation failed (logged).
    static engine::Ref<T> instance() {
        if (m_instance) return m_instance;
        std::lock_guard lock(m_SyncRoot);
        // Not tested again inside the lock: the lock only keeps two creations apart.
        setInstance(engine::World::findAnyObjectOfType<T>());
        if (!m_instance) {
            engine::Ref<engine::SceneObject> object =
                engine::World::createObject(engine::detail::typeName(typeid(T)));
            object->template addComponent<T>();
            setInstance(object->template getComponent<T>());
        }
        if (!m_instance)
            engine::Log::error("[ComponentSingleton] Problem during the creation of " +
                               engine::detail::typeName(typeid(T)));
        return m_instance;
    }

protected:
    ComponentSingleton() = default;

    // Registers this component when no T is registered, and marks its object to survive scene
    // loads; a later duplicate stays alive and unregistered.
    void onAwake() override {
        T* self = static_cast<T*>(this);
        if (m_instance && m_instance.get() != self) return;
        setInstance(engine::Ref<T>(self));
        engine::World::markKeepAlive(engine::Ref<engine::Component>(this));
    }
    // Any T being destroyed clears the registration (also a duplicate's).
    void onDestroy() override { m_instance.reset(); }
    void onApplicationQuit() override { m_instance.reset(); }

private:
    static void setInstance(engine::Ref<T> found) {
        if (!m_registered) {
            m_registered = true;
            SingletonRegistry::add([] { m_instance.reset(); });
        }
        m_instance = found;
    }

    static inline engine::Ref<T> m_instance;
    // Creation lock of this T; recursive so that a wake hook run during creation may read
    // instance() again.
    static inline std::recursive_mutex m_SyncRoot;
    static inline bool m_registered = false;
};

}  // namespace Zelkor

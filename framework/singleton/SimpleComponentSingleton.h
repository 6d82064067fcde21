#pragma once
// A component base that only registers itself: the first T that wakes is Instance() and its
// object survives scene loads; it never finds or creates one.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/singleton/SingletonRegistry.h"

namespace Zelkor {

template <class T>
class SimpleComponentSingleton : public engine::Behaviour {
public:
    // The registered component, or empty.
    static engine::Ref<T> Instance() { return m_Instance; }

protected:
    SimpleComponentSingleton() = default;

    void onAwake() override {
        T* self = static_cast<T*>(this);
        if (m_Instance && m_Instance.get() != self) return;
        if (!m_registered) {
            m_registered = true;
            SingletonRegistry::add([] { m_Instance.reset(); });
        }
        m_Instance = engine::Ref<T>(self);
        engine::World::markKeepAlive(engine::Ref<engine::Component>(this));
    }
    void onDestroy() override { m_Instance.reset(); }
    void onApplicationQuit() override { m_Instance.reset(); }

private:
    static inline engine::Ref<T> m_Instance;
    static inline bool m_registered = false;
};

}  // namespace Zelkor

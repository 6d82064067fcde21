#pragma once
// Base of managers that are plain objects (table manager, player state, time manager): the one
// T is made with T's parameterless constructor on the first read of instance() and lives for the
// whole process. Use as `class Tables : public Zelkor::PlainSingleton<Tables>`.

#include <atomic>
#include <memory>
#include <mutex>

#include "framework/singleton/SingletonRegistry.h"

namespace Zelkor {

template <class T>
class PlainSingleton {
public:
    PlainSingleton(const PlainSingleton&) = delete;
    PlainSingleton& operator=(const PlainSingleton&) = delete;

    // The one T, created on the first call; never replaced.
    static T& instance() {
        if (T* existing = m_instance.load(std::memory_order_acquire)) return *existing;
        return create();
    }
    // True once instance() has created the T (and the harness has not reset it since).
    static bool hasInstance() { return m_instance.load(std::memory_order_acquire) != nullptr; }

protected:
    PlainSingleton() = default;
    ~PlainSingleton() = default;

private:
    // Creation is serialised so that a first read from two threads still makes one T; the
    // usual path (already made) takes no lock.
    static T& create() {
        std::lock_guard lock(m_createMutex);
        if (T* existing = m_instance.load(std::memory_order_acquire)) return *existing;
        if (!m_registered) {
            m_registered = true;
            SingletonRegistry::add([] { resetForTests(); });
        }
        m_owner.reset(new T());
        m_instance.store(m_owner.get(), std::memory_order_release);
        return *m_owner;
    }
    static void resetForTests() {
        std::unique_ptr<T> old;
        {
            std::lock_guard lock(m_createMutex);
            m_instance.store(nullptr, std::memory_order_release);
            old = std::move(m_owner);
        }
    }

    static inline std::atomic<T*> m_instance{nullptr};
    static inline std::unique_ptr<T> m_owner;
    static inline std::mutex m_createMutex;
    static inline bool m_registered = false;
};

}  // namespace Zelkor

#pragma once
// A value with the mutex that guards it: the value is reached only through a handle that holds the
// lock, so no code path can touch it unlocked. A handle lives as long as the statement (or the
// block) it is named in; nothing that may call back into the same value (a callback, the host)
// should run while one is alive: the mutex is not recursive.

#include <mutex>
#include <utility>

namespace engine {

template <class T>
class Guarded {
public:
    // Holds the lock from construction to scope end; neither copied nor moved.
    class Handle {
    public:
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

        T* operator->() const { return m_value; }
        T& operator*() const { return *m_value; }

    private:
        friend class Guarded;
        Handle(std::mutex& mutex, T& value) : m_lock(mutex), m_value(&value) {}

        std::lock_guard<std::mutex> m_lock;
        T* m_value;
    };

    template <class... Args>
    explicit Guarded(Args&&... args) : m_value(std::forward<Args>(args)...) {}
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    [[nodiscard]] Handle lock() { return Handle(m_mutex, m_value); }

private:
    std::mutex m_mutex;
    T m_value;
};

}  // namespace engine

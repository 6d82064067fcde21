#pragma once
// A list of callbacks that an event (a click, a changed value) invokes. Authored listeners (set
// by a template) always run before those added at run time, each group in the order added.
// removeAllListeners drops the run-time ones only; authored ones belong to the template.
// Invoking calls a snapshot: listeners added or removed meanwhile take effect next time. An
// exception from a listener ends that invocation and goes to the caller.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;
    using Id = uint64_t;

    // Adds a run-time listener; returns its id for removeListener.
    Id addListener(Callback fn) { return add(m_runtime, std::move(fn)); }
    // Adds an authored listener (templates); it runs before every run-time one.
    Id addAuthoredListener(Callback fn) { return add(m_authored, std::move(fn)); }
    // Removes one listener (run-time or authored); false when the id is unknown.
    bool removeListener(Id id) {
        return std::erase_if(m_runtime, [id](const Entry& e) { return e.id == id; }) +
                   std::erase_if(m_authored, [id](const Entry& e) { return e.id == id; }) >
               0;
    }
    // Removes every run-time listener.
    void removeAllListeners() { m_runtime.clear(); }
    // Calls the authored listeners, then the run-time ones.
    void invoke(Args... args) const {
        const std::vector<Entry> authored = m_authored, runtime = m_runtime;
        for (const Entry& e : authored) e.fn(args...);
        for (const Entry& e : runtime) e.fn(args...);
    }
    std::size_t runtimeCount() const { return m_runtime.size(); }
    std::size_t authoredCount() const { return m_authored.size(); }

private:
    struct Entry {
        Id id;
        Callback fn;
    };
    Id add(std::vector<Entry>& list, Callback fn) {
        if (!fn) return 0;
        list.push_back({m_nextId, std::move(fn)});
        return m_nextId++;
    }

    std::vector<Entry> m_authored;
    std::vector<Entry> m_runtime;
    Id m_nextId = 1;
};

}  // namespace engine

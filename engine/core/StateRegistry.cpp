#include "engine/core/StateRegistry.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

namespace {
struct Entry {
    int order;
    std::string name;
    StateRegistry::Reset reset;
};
// Filled during static initialisation, from any file: built on first use.
std::vector<Entry>& entries() {
    static std::vector<Entry>* e = new std::vector<Entry>;
    return *e;
}
}  // namespace

void StateRegistry::add(int order, std::string_view name, Reset reset) {
    if (!reset) return;
    auto& list = entries();
    Entry entry{order, std::string(name), reset};
    auto at = std::upper_bound(list.begin(), list.end(), entry, [](const Entry& a, const Entry& b) {
        return std::tie(a.order, a.name) < std::tie(b.order, b.name);
    });
    list.insert(at, std::move(entry));
}

void StateRegistry::resetAll() {
    // A copy: a reset may make a facility register late (first use of a function-local state).
    const std::vector<Entry> list = entries();
    for (const Entry& e : list) e.reset();
}

}  // namespace engine

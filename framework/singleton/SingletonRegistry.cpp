/*
 * Collects reset functions under a mutex and runs them newest first; a static object hands
 * resetAll() to the engine's state registry.
 */
#include "framework/singleton/SingletonRegistry.h"

#include <mutex>
#include <utility>
#include <vector>
#include "engine/core/StateRegistry.h"

namespace Zelkor {

namespace {
// A function-local static is built on first use, so add() also works during static initialisation.
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void SingletonRegistry::add(std::function<void()> reset) {
    std::lock_guard lock(registryMutex());
    resets().push_back(std::move(reset));
}

void SingletonRegistry::resetAll() {
    // A copy: a reset may destroy an object whose destructor touches another singleton.
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard lock(registryMutex());
        copy = resets();
    }
    // The list keeps its entries, since singletons register only once.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

namespace {
const engine::StateReset kSingletonRegistryReset{engine::ResetOrder::kAboveWorld, "SingletonRegistry", &SingletonRegistry::resetAll};
}  // namespace

}  // namespace Zelkor

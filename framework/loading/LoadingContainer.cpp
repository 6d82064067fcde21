/*
 * Keeps loading steps in order and either hands itself to a panel to be run or, without one, runs
 * each step in a single loop with no progress callback.
 */
#include "framework/loading/LoadingContainer.h"

#include "framework/console/Console.h"
#include "framework/loading/UILoading.h"

namespace Zelkor {

void LoadingContainer::add(LoadingItemPtr item) {
    Console::assert_(item != nullptr, "item is null");
    m_items.push_back(std::move(item));
}

void LoadingContainer::start() {
    engine::Ref<UILoading> panel = loadLoadingUI();
    if (!panel) {
        run(LoadingItem::ProgressCallback{});
        return;
    }
    // Gives null instead of throwing when no shared_ptr owns the container.
    LoadingContainerPtr self = weak_from_this().lock();
    Console::assert_(self != nullptr, "a loading container run behind a panel must be held by shared_ptr");
    if (self) panel->start(self);
}

void LoadingContainer::run(int32_t itemIndex, LoadingItem::ProgressCallback callback) {
    Console::assert_(itemIndex >= 0, "Invalid item index {0}", itemIndex);
    if (itemIndex < 0 || itemIndex >= itemCount()) return;
    // Copied, not referenced: a step that adds steps may make the vector reallocate while it is
    // still running.
    const LoadingItemPtr item = m_items[static_cast<std::size_t>(itemIndex)];
    if (!item) {
        Console::error("Failed run, item {0} is null", itemIndex);
        if (callback) callback(1.0f);
        return;
    }
    item->run(std::move(callback));
}

void LoadingContainer::run(LoadingItem::ProgressCallback callback) {
    // By index: a step may add further steps while it runs.
    for (int32_t i = 0; i < itemCount(); ++i) run(i, callback);
}

}  // namespace Zelkor

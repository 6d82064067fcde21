#pragma once
// An ordered list of loading steps, run one after another behind the panel that
// loadLoadingUI() gives, or, without a panel, all at once in one call (asynchronous work they
// start is then not awaited). Hold containers by shared_ptr: the panel keeps its container.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/loading/LoadingItem.h"

namespace Zelkor {

class UILoading;

class LoadingContainer : public std::enable_shared_from_this<LoadingContainer> {
public:
    virtual ~LoadingContainer() = default;

    // Appends a step (a null one is logged; it counts as a step that has nothing to do).
    void add(LoadingItemPtr item);
    // Runs the steps behind the panel of loadLoadingUI(), or at once without one.
    void start();
    // Number of steps.
    int32_t itemCount() const { return static_cast<int32_t>(m_items.size()); }

    // Runs step itemIndex (0..itemCount-1) with callback. A null step is logged and reported
    // done (1) so that a panel does not wait for it for ever.
    void run(int32_t itemIndex, LoadingItem::ProgressCallback callback);
    // Runs every step in order, each as soon as the previous one returns.
    void run(LoadingItem::ProgressCallback callback);

protected:
    // The panel to run behind; none in the base.
    virtual engine::Ref<UILoading> loadLoadingUI() { return {}; }

private:
    std::vector<LoadingItemPtr> m_items;
};

using LoadingContainerPtr = std::shared_ptr<LoadingContainer>;

}  // namespace Zelkor

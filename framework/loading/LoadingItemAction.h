#pragma once
// A step that runs a callback and reports 1 at once.

#include <functional>

#include "framework/loading/LoadingItem.h"

namespace Zelkor {

class LoadingItemAction : public LoadingItem {
public:
    using RunCallback = std::function<void()>;

    explicit LoadingItemAction(RunCallback runCallback);
    // Runs the callback, then reports 1 when callback is given.
    void run(ProgressCallback callback) override;

private:
    RunCallback m_runCallback;
};

}  // namespace Zelkor

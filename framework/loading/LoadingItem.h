#pragma once
// One step of a loading container. run() does the step's work and reports its progress
// (0..1) through callback, which may be empty; a step run behind a panel must report 1 when
// it finishes.

#include <functional>
#include <memory>

namespace Zelkor {

class LoadingItem {
public:
    using ProgressCallback = std::function<void(float progress)>;

    virtual ~LoadingItem() = default;
    // Does the step; empty in the base.
    virtual void run(ProgressCallback callback) { (void)callback; }
};

using LoadingItemPtr = std::shared_ptr<LoadingItem>;

}  // namespace Zelkor

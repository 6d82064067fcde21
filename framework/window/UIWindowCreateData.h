#pragma once
// A window's opening arguments; windows derive their own create data from it.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Zelkor {

// Closes a window by name through its manager; the second argument runs after the close.
using UIWindowCloseCallback =
    std::function<void(const std::string& windowName, std::function<void()> lastCallback)>;

class UIWindowCreateData {
public:
    virtual ~UIWindowCreateData() = default;

    // Hide the window that was on top.
    bool lastWindowDeactive = true;
    // Always make a new copy under a numbered name.
    bool forceInstantiate = false;
    // Parent for the new window instead of the root canvas.
    engine::Ref<engine::SceneObject> customParent;
    // The manager never hides or shows this window.
    bool isAlwaysActive = false;
    // Set by the manager when it makes the window.
    UIWindowCloseCallback closeLastCallback;
};

using UIWindowCreateDataPtr = std::shared_ptr<UIWindowCreateData>;

}  // namespace Zelkor

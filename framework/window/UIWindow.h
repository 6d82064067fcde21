#pragma once
// Base of every window. A window made by the window manager closes itself through the close
// callback the manager gave it; the manager then pops its name and, when that was its last
// entry in the stack, destroys it.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/window/UIWindowCreateData.h"
#include "framework/window/UIWindowEvent.h"

namespace Zelkor {

class UIWindow : public UIWindowEvent {
public:
    using CloseCallback = UIWindowCloseCallback;
    using LastCallback = std::function<void()>;
    using UIWindowEvent::Dispose;

    // Authored: an input block over the window, may be absent.
    engine::Ref<engine::SceneObject> m_block;

    // When disposing, destroys the window's scene object.
    void Dispose(bool disposing) override;
    // Takes the flags and close callback, adds the events, hides the block, then open().
    // Subclasses call the base first and then read their own create data.
    virtual void initialize(UIWindowCreateDataPtr createData);
    // Shows the current state again; empty in the base.
    virtual void refresh() {}
    // Shows or hides the window; a pending delayed close closes it at once instead.
    virtual void setActive(bool active);
    // Closes after delay seconds of scaled time (a second request meanwhile is ignored), or at
    // once when delay <= 0; lastCallback runs after the manager has closed the window.
    virtual void onClose(LastCallback lastCallback, float delay);
    virtual void onClose() { onClose(nullptr, 0.0f); }
    virtual void onClose(float delay) { onClose(nullptr, delay); }
    // For the owner's back-key handling; empty in the base.
    virtual void back() {}

    bool isAlwaysActive() const { return m_isAlwaysActive; }
    // A delayed close is pending.
    bool isDelayClosing() const { return !m_coDelayClose.isEmpty(); }

protected:
    // Runs at the end of initialize; empty in the base.
    virtual void open() {}
    // Shows or hides the block when present.
    void setActiveBlock(bool active);

private:
    engine::Routine coDelayClose(LastCallback lastCallback, float delay);

    CloseCallback m_closeLastCallback;
    bool m_isAlwaysActive = false;
    engine::RoutineHandle m_coDelayClose;
};

}  // namespace Zelkor

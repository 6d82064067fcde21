#pragma once
// Base of the small timed UI animations a window registers under a key and runs on one of its
// objects: run() marks it running and enters the first state; the owner calls update() once a
// frame; end() stops it and runs the callback.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/Args.h"
#include "framework/state/StateFunction.h"

namespace Zelkor {

class UIEvent {
public:
    using Callback = std::function<void()>;

    UIEvent() = default;
    virtual ~UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    // Sets the event up from its arguments; the base registers the states (initState).
    virtual void initialize(const Args& args);
    // Marks the event running and keeps callback; subclasses then enter their first state.
    virtual void run(engine::Ref<engine::SceneObject> eventObject, Callback callback);
    // While running, runs the current state's update.
    virtual void update();

    bool isRun() const { return m_isRun; }

protected:
    // Registers the event's states; empty in the base.
    virtual void initState() {}
    // Marks the event not running, then runs the callback, if any.
    void end();
    void addStateCase(int32_t type, StateFunctionCase stateCase) {
        m_state.addCase(type, std::move(stateCase));
    }
    void setStateCase(int32_t type, const Args& args = {}) { m_state.setCase(type, args); }

private:
    bool m_isRun = false;
    Callback m_callback;
    StateFunction m_state;
};

}  // namespace Zelkor

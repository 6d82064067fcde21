#pragma once
// Base of windows: holds named UI events that the window runs on its objects and steps once a
// frame, in the order they were added.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/Args.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "framework/ui/UIEvent.h"

namespace Zelkor {

class UIWindowEvent : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    void Dispose(bool disposing) override { DisposableBehaviour::Dispose(disposing); }

    void onUpdate() override { update(); }

protected:
    // Where a window adds its events; empty in the base.
    virtual void initializeEvent() {}
    // Steps every registered event, in insertion order.
    virtual void update();

    // Initialises uiEvent with args and registers it under key (DuplicateKey when taken).
    void addEvent(const std::string& key, std::unique_ptr<UIEvent> uiEvent, const Args& args);
    // Runs the event of key on eventObject with callback; without one calls callback at once.
    void runEvent(const std::string& key, engine::Ref<engine::SceneObject> eventObject,
                  UIEvent::Callback callback);
    // The event under key, or nullptr.
    UIEvent* findEvent(const std::string& key) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<UIEvent>>> m_events;
};

}  // namespace Zelkor

#pragma once
// The full-screen catcher behind a window body: a pointer released on it (a tap outside the
// body) runs the callback; a click does nothing more.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace tidewake {

class UIWindowBlock : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void setOnClick(std::function<void()> callback) { m_callback = std::move(callback); }

    // Taken so that the release comes back here.
    void onPointerDown(engine::PointerEventData& event) override { (void)event; }
    void onPointerUp(engine::PointerEventData& event) override;

protected:
    // The object's image (when there is one) becomes a raycast target.
    void onAwake() override;

private:
    bool m_isClicked = false;  // never set
    std::function<void()> m_callback;
};

}  // namespace tidewake

#pragma once
// Pointer events of an object as listener lists, for templates that bind handlers to them.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Listeners.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    Listeners<PointerEventData&>& pointerDown() { return m_down; }
    Listeners<PointerEventData&>& pointerUp() { return m_up; }
    Listeners<PointerEventData&>& pointerClick() { return m_click; }

    void onPointerDown(PointerEventData& event) override { m_down.invoke(event); }
    void onPointerUp(PointerEventData& event) override { m_up.invoke(event); }
    void onPointerClick(PointerEventData& event) override { m_click.invoke(event); }

private:
    Listeners<PointerEventData&> m_down, m_up, m_click;
};

}  // namespace engine

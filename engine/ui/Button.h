#pragma once
// A control that runs its click listeners when clicked while active, enabled and interactable.

#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Listeners of a click: authored ones first, then those added at run time.
    Listeners<>& onClick() { return m_onClick; }
    const Listeners<>& onClick() const { return m_onClick; }

    void onPointerClick(PointerEventData& event) override;

private:
    Listeners<> m_onClick;
};

}  // namespace engine

/*
 * Drops a click that arrives while the button is inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(PointerEventData& event) {
    (void)event;
    if (!isActiveAndEnabled() || !isInteractable()) return;
    m_onClick.invoke();
}

}  // namespace engine

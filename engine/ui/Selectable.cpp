/*
 * Tracks the press of a control and combines its own flag with the canvas groups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::isInteractable() const {
    return m_interactable && CanvasGroup::allowsInteraction(sceneObject());
}

Ref<Image> Selectable::image() const { return m_targetGraphic.as<Image>(); }

void Selectable::onPointerDown(PointerEventData& event) {
    (void)event;
    // Decided once at the press; it then holds until pointer up or disable.
    m_pressed = isInteractable();
}

void Selectable::onPointerUp(PointerEventData& event) {
    (void)event;
    m_pressed = false;
}

}  // namespace engine

#pragma once
// Base of the controls a pointer works: an interactable flag combined with the canvas groups
// above (a non-interactable group makes every control under it inert), a target graphic, and the
// pressed state between pointer down and up. An inert control still takes the pointer (it stays
// in front of what is behind it) but does not react.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The control's own flag; true by default.
    bool interactable() const { return m_interactable; }
    void setInteractable(bool on) { m_interactable = on; }
    // Own flag and every canvas group above allow interaction.
    bool isInteractable() const;
    // The graphic that shows the control's state (may be empty).
    Ref<Graphic> targetGraphic() const { return m_targetGraphic; }
    void setTargetGraphic(Ref<Graphic> graphic) { m_targetGraphic = graphic; }
    // The target graphic as an image, or empty.
    Ref<Image> image() const;
    // True between a pointer down on the control and the matching up, while interactable.
    bool isPressed() const { return m_pressed; }

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onDisable() override { m_pressed = false; }

private:
    bool m_interactable = true;
    bool m_pressed = false;
    Ref<Graphic> m_targetGraphic;
};

}  // namespace engine

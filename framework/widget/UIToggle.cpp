/*
 * Switches between two looks, each an optional image and text. A left click runs press, which
 * calls toggle first, so the events that follow see the resulting m_isOn.
 */
#include "framework/widget/UIToggle.h"

namespace Zelkor {

void UIToggle::Status::setActive(bool active) {
    if (engine::Image* image = m_image.get()) {
        image->sceneObject().setActive(active);
        if (active) image->setColor(m_imageColor);
    }
    if (engine::Text* text = m_text.get()) {
        text->sceneObject().setActive(active);
        if (active) text->setColor(m_textColor);
    }
}

void UIToggle::onPointerClick(engine::PointerEventData& event) {
    if (event.button == engine::PointerEventData::InputButton::Left) press();
}

void UIToggle::press() {
    toggle();
    m_onClick1.invoke(m_isOn);
    m_onClick2.invoke();
}

void UIToggle::setToggle(bool on) {
    m_isOn = on;
    // Both looks go off first, so an object shared by the two ends up active with the chosen
    // look's colour.
    m_on.setActive(false);
    m_off.setActive(false);
    (on ? m_on : m_off).setActive(true);
}

}  // namespace Zelkor

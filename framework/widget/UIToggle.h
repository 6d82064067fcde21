#pragma once
// An on/off switch with an on look and an off look. A primary-button click flips it and raises
// both click events; setToggle only shows the state, silently.

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

namespace Zelkor {

class UIToggle : public UIPanel, public engine::IPointerClickHandler {
public:
    // One look: an image and a text (each optional) with the colours they take when shown.
    struct Status {
        engine::Ref<engine::Image> m_image;
        engine::Ref<engine::Text> m_text;
        engine::Color m_imageColor = engine::Color::white();
        engine::Color m_textColor = engine::Color::white();

        // Shows or hides both objects; showing also sets their colours.
        void setActive(bool active);
    };

    // Primary button only: press().
    void onPointerClick(engine::PointerEventData& event) override;
    // Flips the state, then m_onClick1 with the new state, then m_onClick2.
    void press();
    virtual void toggle() { setToggle(!m_isOn); }
    // Stores the state and shows its look only; raises no event.
    virtual void setToggle(bool on);

    bool isOn() const { return m_isOn; }

    // Authored.
    Status m_on;
    Status m_off;
    engine::Listeners<bool> m_onClick1;
    engine::Listeners<> m_onClick2;

private:
    bool m_isOn = false;
};

}  // namespace Zelkor

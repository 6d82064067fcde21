#pragma once
// One button of a radio group. A click on a button that is off selects it through the group;
// its image and text show the group's on or off look.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"
#include "framework/widget/UIRadioButtonSetting.h"

namespace Zelkor {

class UIRadioButtonGroup;

class UIRadioButton : public UIPanel {
public:
    enum class eStatus : int32_t { On = 0, Off = 1 };
    using UIPanel::initialize;

    // Stores the group and the id (reported when missing or below 0), then takes its own image
    // and the first text below it.
    void initialize(engine::Ref<UIRadioButtonGroup> parent, int32_t _id);
    // Bound to the button: select() when off; a click on the button that is on does nothing.
    void onClick();
    // Asks the group to select this button.
    virtual void select();
    // Stores the status and shows the setting's look (a missing setting is reported).
    void setStatus(eStatus status, const UIRadioButtonSetting* setting);

    int32_t id() const { return m_id; }
    eStatus status() const { return m_status; }

private:
    void getImage();

    int32_t m_id = 0;
    engine::Ref<UIRadioButtonGroup> m_parent;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Text> m_text;
    eStatus m_status = eStatus::Off;
};

}  // namespace Zelkor

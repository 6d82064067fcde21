/*
 * Turns a click into a request to the group and shows the look the group answers with. onClick
 * passes an off button to select, which hands the stored id to the group; the group then calls
 * setStatus. Clicks have no effect until initialize has stored a group.
 */
#include "framework/widget/UIRadioButton.h"

#include "framework/console/Console.h"
#include "framework/widget/UIRadioButtonGroup.h"

namespace Zelkor {

void UIRadioButton::initialize(engine::Ref<UIRadioButtonGroup> parent, int32_t _id) {
    Console::assert_(parent.isValid(), "parent is null");
    Console::assert_(_id >= 0, "invalid id {0}", _id);
    m_parent = parent;
    m_id = _id;
    getImage();
}

void UIRadioButton::getImage() {
    m_image = getComponent<engine::Image>();
    m_text = sceneObject().getComponentInChildren<engine::Text>(false);
    Console::assert_(m_image.isValid(), "image is null");
}

void UIRadioButton::onClick() {
    if (m_status == eStatus::Off) select();
}

void UIRadioButton::select() {
    if (UIRadioButtonGroup* group = m_parent.get()) group->select(m_id);
}

void UIRadioButton::setStatus(eStatus status, const UIRadioButtonSetting* setting) {
    Console::assert_(setting != nullptr, "setting is null");
    // The status is kept even without a setting; only the look then stays as it was.
    m_status = status;
    if (!setting) return;
    if (engine::Image* image = m_image.get()) {
        image->setSprite(setting->sprite);
        image->setColor(setting->spriteColor);
    }
    if (engine::Text* text = m_text.get()) text->setColor(setting->textColor);
}

}  // namespace Zelkor

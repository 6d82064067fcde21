/*
 * Gathers the radio buttons of its object, gives each its position as id and moves the selection
 * among them. A clicked button comes back to select with its id, so clicks and the initial
 * selection take the same path.
 */
#include "framework/widget/UIRadioButtonGroup.h"

#include "framework/console/Console.h"
#include "framework/widget/UIRadioButton.h"

namespace Zelkor {

void UIRadioButtonGroup::initialize() {
    initializeButtons();
    selectFirst();
}

void UIRadioButtonGroup::initializeButtons() {
    int32_t position = 0;
    for (engine::Ref<UIRadioButton> button : sceneObject().getComponentsInChildren<UIRadioButton>(false)) {
        button->initialize(engine::Ref<UIRadioButtonGroup>(this), position++);
        m_buttons.push_back(button);
    }
}

void UIRadioButtonGroup::selectFirst() {
    // An empty first reference counts as no button, since its id is read below.
    if (m_buttons.empty() || !m_buttons.front()) {
        Console::assert_(false, "no radio button to select");
        return;
    }
    select(m_buttons.front()->id());
}

void UIRadioButtonGroup::select(int32_t id) {
    unselectAll();
    for (const auto& button : m_buttons) {
        // The id is compared, not used as an index, so empty references are passed over; the first
        // match ends the search.
        if (UIRadioButton* b = button.get(); b && b->id() == id) {
            b->setStatus(UIRadioButton::eStatus::On, &m_on);
            return;
        }
    }
}

void UIRadioButtonGroup::unselectAll() {
    for (const auto& button : m_buttons)
        if (UIRadioButton* b = button.get()) b->setStatus(UIRadioButton::eStatus::Off, &m_off);
}

}  // namespace Zelkor

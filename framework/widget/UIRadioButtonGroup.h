#pragma once
// Keeps exactly one of its radio buttons on: the buttons on its object and its active
// descendants, numbered in hierarchy order from 0.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/UIPanel.h"
#include "framework/widget/UIRadioButtonSetting.h"

namespace Zelkor {

class UIRadioButton;

class UIRadioButtonGroup : public UIPanel {
public:
    // initializeButtons(), then selectFirst().
    void initialize() override;
    // Turns the first button on; a group without buttons is reported and stays as it is.
    virtual void selectFirst();
    // Turns every button off, then the first with that id on (none for an unknown id).
    void select(int32_t id);
    void unselectAll();
    // The first button, as T, for which comparison holds; empty otherwise.
    template <class T>
    engine::Ref<T> findButton(const std::function<bool(const T&)>& comparison) const;

    const std::vector<engine::Ref<UIRadioButton>>& buttons() const { return m_buttons; }

    // Authored looks.
    UIRadioButtonSetting m_on;
    UIRadioButtonSetting m_off;

protected:
    // Collects and numbers the buttons, appending them to the list.
    void initializeButtons();

private:
    std::vector<engine::Ref<UIRadioButton>> m_buttons;
};

template <class T>
engine::Ref<T> UIRadioButtonGroup::findButton(const std::function<bool(const T&)>& comparison) const {
    for (const auto& button : m_buttons) {
        const T* typed = dynamic_cast<const T*>(button.get());
        if (typed && comparison && comparison(*typed)) return engine::Ref<T>(const_cast<T*>(typed));
    }
    return {};
}

}  // namespace Zelkor

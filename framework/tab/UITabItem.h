#pragma once
// A tab button: carries its id, an optional background image and text label, and forwards its
// click to its bar.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/tab/UITab.h"

namespace Zelkor {

class UITabItem : public engine::Behaviour {
public:
    // Authored.
    int32_t m_id = 0;
    engine::Ref<engine::Image> m_bg;
    engine::Ref<engine::Text> m_text;

    // Stores the bar; subclasses extend it and call it.
    virtual void initialize(engine::Ref<UITab> tab) { m_tab = tab; }
    // Look hooks; empty in the base.
    virtual void unselect() {}
    virtual void select() {}
    // Background: hidden without a sprite, else shown with the sprite and bgColor; the text
    // takes textColor.
    virtual void setInfo(const UITab::ItemInfo& info);
    // Bound to the item's button: selects this item on its bar (reported without a bar).
    virtual void onClick();

    int32_t id() const { return m_id; }
    engine::Ref<UITab> tab() const { return m_tab; }
    // Sets the label's text (when there is a label).
    void setText(const std::string& text);

private:
    engine::Ref<UITab> m_tab;
};

}  // namespace Zelkor

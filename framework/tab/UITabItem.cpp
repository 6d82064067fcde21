/*
 * Applies a look to the item's optional image and label, and hands clicks to the bar, whose
 * setTab() calls back select() and unselect().
 */
#include "framework/tab/UITabItem.h"

#include "framework/console/Console.h"

namespace Zelkor {

void UITabItem::setInfo(const UITab::ItemInfo& info) {
    if (engine::Image* bg = m_bg.get()) {
        if (!info.bg) {
            // Sprite and colour are not touched here; only the enabled flag changes.
            bg->setEnabled(false);
        } else {
            bg->setEnabled(true);
            bg->setSprite(info.bg);
            bg->setColor(info.bgColor);
        }
    }
    if (engine::Text* text = m_text.get()) text->setColor(info.textColor);
}

void UITabItem::onClick() {
    UITab* tab = m_tab.get();
    Console::assert_(tab != nullptr, "m_tab is null");
    if (tab) tab->setTab(m_id);
}

void UITabItem::setText(const std::string& text) {
    if (engine::Text* label = m_text.get()) label->setText(text);
}

}  // namespace Zelkor

// Window tabs.
#include "game/windows/tab/UIWindowTab.h"

#include "framework/console/Console.h"
#include "game/windows/tab/UIWindowTabItem.h"

namespace tidewake {

void UIWindowTab::onAwake() {
    Zelkor::Console::assert_(m_textTabDesc.isValid(), "m_textTabDesc is null");
    m_tabItems = getComponentsInChildren<UIWindowTabItem>(true);
    refreshMarker();
}

void UIWindowTab::refreshMarker() {
    // Walks a copy of the list, so a refreshMarker() override that ends up changing m_tabItems
    // cannot invalidate the loop; a tab that no longer exists is skipped.
    for (const engine::Ref<UIWindowTabItem>& item : std::vector(m_tabItems))
        if (UIWindowTabItem* i = item.get()) i->refreshMarker();
}

}  // namespace tidewake

/*
 * Keeps a list of tab items by id and moves the selection between them. initTabItems() must have
 * filled the list before setTab() can find an item. Collecting again replaces the list but keeps
 * the selected id.
 */
#include "framework/tab/UITab.h"

#include "framework/console/Console.h"
#include "framework/core/DuplicateKey.h"
#include "framework/tab/UITabItem.h"

namespace Zelkor {

engine::Ref<UITabItem> UITab::getTabItem(int32_t tabItemId) const {
    for (const auto& [id, item] : m_tabItems)
        if (id == tabItemId) return item;
    return {};
}

void UITab::initTabItems() {
    m_tabItems.clear();
    for (const engine::Ref<UITabItem>& item : getComponentsInChildren<UITabItem>(false)) {
        UITabItem* tabItem = item.get();
        if (!tabItem) continue;
        tabItem->initialize(engine::Ref<UITab>(this));
        // The id is read after initialize(), which subclasses may override. On a throw the items
        // added before stay registered.
        if (getTabItem(tabItem->id())) throw DuplicateKey(std::to_string(tabItem->id()));
        m_tabItems.emplace_back(tabItem->id(), item);
    }
}

void UITab::setTab(int32_t tabItemId) {
    if (tabItemId == m_selectTabItemId) return;
    engine::Ref<UITabItem> next = getTabItem(tabItemId);
    Console::assert_(next.isValid(), "{0} is not found", tabItemId);
    if (!next) return;
    if (m_selectTabItemId < 0) {
        // A copy: an item's hook may re-collect the items.
        const auto items = m_tabItems;
        for (const auto& [id, item] : items)
            if (UITabItem* i = item.get()) i->unselect();
    } else if (UITabItem* previous = getTabItem(m_selectTabItemId).get()) {
        previous->unselect();
    }
    // Stored between the two hooks: unselect() still sees the old id through selectTabItemId(),
    // select() already sees the new one.
    m_selectTabItemId = tabItemId;
    if (UITabItem* selected = next.get()) selected->select();
}

bool UITab::existTabItem(int32_t tabItemId) const { return getTabItem(tabItemId).isValid(); }

}  // namespace Zelkor

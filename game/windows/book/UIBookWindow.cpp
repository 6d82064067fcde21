// The book window: catalog, maps, quests.
#include "game/windows/book/UIBookWindow.h"

#include <memory>

#include "framework/console/Console.h"

namespace tidewake {

void UIBookWindow::onAwake() {
    UIGameWindow::onAwake();
    Zelkor::Console::assert_(m_uiQuestLayoutGroup.isValid(), "m_uiQuestLayoutGroup is null");
    Zelkor::Console::assert_(m_uICatalogLayoutGroup.isValid(), "m_uICatalogLayoutGroup is null");
    Zelkor::Console::assert_(m_uiMapLayoutGroup.isValid(), "m_uiMapLayoutGroup is null");
}

// The tab bar is initialized before a tab is selected on it, and the markers are refreshed last,
// once the three lists are filled. Each list gets an empty record of its own, since it reads its
// content from the tables and the user's data.
void UIBookWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    if (UIWindowTab* tab = m_tab.get()) tab->initialize();
    auto data = std::dynamic_pointer_cast<UIBookWindowCreateData>(createData);
    // A record of another type opens the quest tab; otherwise the id is used as given, so a tabId
    // of 2 opens the map tab.
    setTab(data ? static_cast<eBookTab>(data->tabId) : eBookTab::Quest);
    if (UIQuestLayoutGroup* quests = m_uiQuestLayoutGroup.get())
        quests->initialize(std::make_shared<UILayoutGroupCreateData>());
    if (UICatalogLayoutGroup* catalog = m_uICatalogLayoutGroup.get())
        catalog->initialize(std::make_shared<UILayoutGroupCreateData>());
    if (UIMapLayoutGroup* maps = m_uiMapLayoutGroup.get()) maps->initialize(std::make_shared<UILayoutGroupCreateData>());
    refreshMarker();
}

// Does nothing when no tab bar is set, which onAwake does not assert.
void UIBookWindow::setTab(eBookTab tab) {
    if (UIWindowTab* bar = m_tab.get()) bar->setTab(static_cast<int32_t>(tab));
}

void UIBookWindow::refreshMarker() {
    if (UIWindowTab* bar = m_tab.get()) bar->refreshMarker();
}

}  // namespace tidewake

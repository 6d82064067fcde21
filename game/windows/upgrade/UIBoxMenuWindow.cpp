/*
 * Builds the gear box from a tab bar and an upgrade list. initialize sets up both before it
 * chooses a tab, then refreshes the window and the markers; Dispose releases the list before the
 * base window.
 */
#include "game/windows/upgrade/UIBoxMenuWindow.h"

#include <memory>

#include "framework/console/Console.h"

namespace tidewake {

void UIBoxMenuWindow::onAwake() {
    UIGameWindow::onAwake();
    Zelkor::Console::assert_(m_tab.isValid(), "m_tab is null");
    Zelkor::Console::assert_(m_uiUpgradeLayoutGroup.isValid(), "m_uiUpgradeLayoutGroup is null");
}

void UIBoxMenuWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    if (UIWindowTab* tab = m_tab.get()) tab->initialize();
    if (UIUpgradeLayoutGroup* list = m_uiUpgradeLayoutGroup.get())
        list->initialize(std::make_shared<UILayoutGroupCreateData>());
    auto data = std::dynamic_pointer_cast<UIBoxMenuWindowCreateData>(createData);
    // The cast gives null when the data is missing or of another type, and the window then opens
    // on the Upgrade tab.
    setTab(data ? static_cast<eBoxMenuTab>(data->tabId) : eBoxMenuTab::Upgrade);
    UIGameWindow::refresh();
    refreshMarker();
}

void UIBoxMenuWindow::Dispose(bool disposing) {
    // The list is disposed only on an explicit dispose; with false only the base class runs.
    if (disposing) {
        if (UIUpgradeLayoutGroup* list = m_uiUpgradeLayoutGroup.get()) list->Dispose();
    }
    UIGameWindow::Dispose(disposing);
}

void UIBoxMenuWindow::setTab(eBoxMenuTab tab) {
    if (UIWindowTab* bar = m_tab.get()) bar->setTab(static_cast<int32_t>(tab));
}

void UIBoxMenuWindow::refreshMarker() {
    if (UIWindowTab* bar = m_tab.get()) bar->refreshMarker();
}

}  // namespace tidewake

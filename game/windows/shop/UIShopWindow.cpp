#include "game/windows/shop/UIShopWindow.h"

#include <memory>

#include "framework/console/Console.h"

namespace tidewake {

void UIShopWindow::onAwake() {
    UIGameWindow::onAwake();
    Zelkor::Console::assert_(m_tab.isValid(), "m_tab is null");
    Zelkor::Console::assert_(m_uiShopLayoutGroup.isValid(), "m_uiShopLayoutGroup is null");
}

void UIShopWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    if (UIWindowTab* tab = m_tab.get()) tab->initialize();
    // The option-item list (UIOptionItemLayoutGroup) is initialised here once it exists.
    if (UIShopLayoutGroup* goods = m_uiShopLayoutGroup.get())
        goods->initialize(std::make_shared<UILayoutGroupCreateData>());
    // Then the boat and crew lists (UIBoatLayoutGroup, UICrewLayoutGroup) once they exist.
    auto data = std::dynamic_pointer_cast<UIShopWindowCreateData>(createData);
    setTab(data ? static_cast<eShopTab>(data->tabId) : eShopTab::OptionItem);
    refresh();
    refreshMarker();
}

void UIShopWindow::Dispose(bool disposing) {
    if (disposing) {
        if (UIShopLayoutGroup* goods = m_uiShopLayoutGroup.get()) goods->Dispose();
    }
    UIGameWindow::Dispose(disposing);
}

void UIShopWindow::refresh() {
    if (UIShopLayoutGroup* goods = m_uiShopLayoutGroup.get()) goods->refresh();
}

void UIShopWindow::setTab(eShopTab tab) {
    if (UIWindowTab* bar = m_tab.get()) bar->setTab(static_cast<int32_t>(tab));
}

void UIShopWindow::refreshMarker() {
    if (UIWindowTab* bar = m_tab.get()) bar->refreshMarker();
}

}  // namespace tidewake

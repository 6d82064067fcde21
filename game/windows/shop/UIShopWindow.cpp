#include "game/windows/shop/UIShopWindow.h"

#include <memory>

#include <string>

#include "framework/console/Console.h"
#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

void UIShopWindow::onAwake() {
    UIGameWindow::onAwake();
    Zelkor::Console::assert_(m_tab.isValid(), "m_tab is null");
    Zelkor::Console::assert_(m_uiOptionItemLayoutGroup.isValid(), "m_uiOptionItemLayoutGroup is null");
    Zelkor::Console::assert_(m_uiShopLayoutGroup.isValid(), "m_uiShopLayoutGroup is null");
    Zelkor::Console::assert_(m_uiBoatLayoutGroup.isValid(), "m_uiBoatLayoutGroup is null");
    Zelkor::Console::assert_(m_uiCrewLayoutGroup.isValid(), "m_uiCrewLayoutGroup is null");
}

engine::Ref<UIShopWindow> UIShopWindow::openWindow() {
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    return windows ? windows->getWindowByPath<UIShopWindow>(std::string(eWindow::ShopWindow)) : engine::Ref<UIShopWindow>();
}

namespace {

void initializeList(UILayoutGroup* list) {
    if (list) list->initialize(std::make_shared<UILayoutGroupCreateData>());
}

void disposeList(UILayoutGroup* list) {
    if (list) list->Dispose();
}

}  // namespace

// The order matters: the tab bar is initialized before a tab is selected on it, and the lists are
// filled before the goods are refreshed.
void UIShopWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    if (UIWindowTab* tab = m_tab.get()) tab->initialize();
    initializeList(m_uiOptionItemLayoutGroup.get());
    initializeList(m_uiShopLayoutGroup.get());
    initializeList(m_uiBoatLayoutGroup.get());
    initializeList(m_uiCrewLayoutGroup.get());
    auto data = std::dynamic_pointer_cast<UIShopWindowCreateData>(createData);
    // A record of another type opens the option items. The tabId is cast without a range check, so
    // callers must pass an eShopTab value.
    setTab(data ? static_cast<eShopTab>(data->tabId) : eShopTab::OptionItem);
    refresh();
    refreshMarker();
}

void UIShopWindow::Dispose(bool disposing) {
    // The lists are disposed only on an explicit disposal, and before the base, so the window is
    // still whole while they let go.
    if (disposing) {
        disposeList(m_uiOptionItemLayoutGroup.get());
        disposeList(m_uiShopLayoutGroup.get());
        disposeList(m_uiBoatLayoutGroup.get());
        disposeList(m_uiCrewLayoutGroup.get());
    }
    UIGameWindow::Dispose(disposing);
}

void UIShopWindow::refresh() {
    // Only the special goods are refreshed here; the option item, boat and crew lists are left as
    // they are.
    if (UIShopLayoutGroup* goods = m_uiShopLayoutGroup.get()) goods->refresh();
}

void UIShopWindow::setTab(eShopTab tab) {
    if (UIWindowTab* bar = m_tab.get()) bar->setTab(static_cast<int32_t>(tab));
}

void UIShopWindow::refreshMarker() {
    if (UIWindowTab* bar = m_tab.get()) bar->refreshMarker();
}

}  // namespace tidewake

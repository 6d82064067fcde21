/*
 * Sets up the aquarium HUD's top panel together with its safe, and answers the shop button by
 * asking the window manager for the shop.
 */
#include "game/windows/aquarium/UIAquariumTop.h"

#include <memory>

#include "framework/console/Console.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIOpenRecords.h"
#include "game/windows/base/eShopTab.h"

namespace tidewake {

void UIAquariumTop::onAwake() {
    Zelkor::Console::assert_(m_uiAquariumSafe.isValid(), "m_uiAquariumSafe is null");
}

void UIAquariumTop::initialize() {
    Zelkor::UIPanel::initialize();
    if (UIAquariumSafe* safe = m_uiAquariumSafe.get()) safe->initialize();
}

void UIAquariumTop::onOpenShop() {
    auto data = std::make_shared<UIShopWindowCreateData>();
    // The record holds the tab as a plain integer, so the enum value needs the cast.
    data->tabId = static_cast<int32_t>(eShopTab::Special);
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openShopWindow(data);
}

}  // namespace tidewake

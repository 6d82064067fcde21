/*
 * Tracks at most one purchase at a time. A request passes the network test and the busy test, then
 * parks its grant in m_callback until completePurchase settles it and frees the manager for the
 * next one. Restoring has its own flag, so neither operation blocks the other.
 */
#include "game/services/ads/InAppManager.h"

#include <utility>

#include "engine/device/Application.h"
#include "framework/console/Console.h"
#include "framework/system/SystemHelper.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/InAppTable.h"
#include "game/services/messages/ToastNotice.h"

namespace tidewake {

namespace {
constexpr int32_t kMsgNotConnectNetWork = 2065;
}

void InAppManager::initialize() {
    const InAppTable* table = GameTableManager::instance().getTable<InAppTable>(eTable::InApp);
    if (!table) return;
    for (const std::string& productId : table->getAllProductIds())
        Zelkor::Console::trace("IAP addProduct {0}", productId);
}

void InAppManager::getLocalizedInfo(const std::string& productId, std::string& title, std::string& price) {
    Zelkor::Console::trace("IAP getLocalizedInfo {0}", productId);
    // Clears whatever the caller's strings held, so no text from an earlier product is left
    // showing.
    title.clear();
    price.clear();
}

void InAppManager::showOfflineToast() {
    ToastNotice::show(kMsgNotConnectNetWork);
}

void InAppManager::purchase(const std::string& productId, std::function<void()> callback) {
    if (!Zelkor::SystemHelper::isInternetReachable()) {
        showOfflineToast();
        return;
    }
    // Leaves the grant already waiting untouched; the new callback is dropped and the product is
    // not recorded.
    if (m_isPurchasing) return;
    m_isPurchasing = true;
    m_callback = std::move(callback);
    m_requested.push_back(productId);
}

void InAppManager::completePurchase(bool delivered) {
    if (!m_isPurchasing) return;
    // Lowered before the grant runs, otherwise a purchase made inside the grant would be refused
    // as busy.
    m_isPurchasing = false;
    // Taken out first: the grant runs once even when it purchases again.
    std::function<void()> grant = std::move(m_callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_callback = nullptr;
    if (delivered && grant) grant();
}

void InAppManager::RestorePurchases(std::function<void(bool)> callback) {
    Zelkor::Console::trace("IAP restorePurchases");
    if (!Zelkor::SystemHelper::isInternetReachable()) {
        showOfflineToast();
        // Answered before RestorePurchases returns, so the caller must be ready for the callback
        // during its own call.
        if (callback) callback(false);
        return;
    }
    if (m_isRestoring) return;
    const engine::DevicePlatform platform = engine::Application::platform();
    if (platform == engine::DevicePlatform::IPhone || platform == engine::DevicePlatform::MacDesktop) {
        m_isRestoring = true;
        return;
    }
    Zelkor::Console::trace("RestorePurchases fail, Not supported on this platform {0}",
                           engine::Application::platformName(platform));
    if (callback) callback(false);
}

}  // namespace tidewake

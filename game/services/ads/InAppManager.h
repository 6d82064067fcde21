#pragma once
// Purchases of the shop goods sold for real money. There is no store: a request is recorded,
// and a test (or a store to come) answers it with completePurchase. Refused offline (toast
// 2065) and while a purchase runs.

#include <functional>
#include <string>
#include <vector>

#include "framework/singleton/ComponentSingleton.h"

namespace tidewake {

class InAppManager : public Zelkor::ComponentSingleton<InAppManager> {
public:
    // Traces "IAP addProduct {0}" for every product of the InApp table, in file order.
    void initialize();
    // Traces the request; the store gives no title or price, so both are empty.
    void getLocalizedInfo(const std::string& productId, std::string& title, std::string& price);
    // Offline: toast 2065, callback not kept. A purchase under way: refused silently. Otherwise
    // the request is recorded and callback (the grant) waits for completePurchase.
    void purchase(const std::string& productId, std::function<void()> callback);
    // The store's answer to the purchase under way: delivered runs the grant once; either way
    // the purchase ends. Nothing without a purchase under way.
    void completePurchase(bool delivered);
    // Traces "IAP restorePurchases"; offline: toast 2065 and callback(false); a restore under
    // way: nothing; on Apple platforms the restore starts; elsewhere it is not supported.
    void RestorePurchases(std::function<void(bool)> callback);

    bool isPurchasing() const { return m_isPurchasing; }
    bool isRestoring() const { return m_isRestoring; }
    // Product ids of the purchases requested so far, in order.
    const std::vector<std::string>& requestedProducts() const { return m_requested; }

private:
    // The offline notice (text 2065).
    static void showOfflineToast();

    std::function<void()> m_callback;
    bool m_isRestoring = false;
    bool m_isPurchasing = false;
    std::vector<std::string> m_requested;
};

}  // namespace tidewake

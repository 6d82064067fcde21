/*
 * Sells a shop row for real money through the store and hands out its reward. Initializing the
 * card resolves the product id and the localized price, a click starts the purchase, and the
 * store's callback leads to acquire. From there the card is no longer needed: the shop row id is
 * enough to find the reward again, pay it and show a toast. Rewards that can switch ads off also
 * refresh the open shop and the aquarium safe, after the grant so that they see the new state.
 */
#include "game/windows/shop/UIShopInAppLayoutGroupItem.h"

#include <memory>

#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/InAppTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/services/names/eWindow.h"
#include "game/services/ads/InAppManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/UIView.h"
#include "game/windows/shop/UIShopWindow.h"

namespace tidewake {

namespace {

std::string acquireText(eString what) {
    return StringHelper::get(eString::MsgAcquire, StringHelper::get(what));
}

// One reward row's goods, saved through the player's setters.
void grant(const RewardRow& reward) {
    User& user = User::instance();
    // The amount is maxCount, with no random draw. Package has no case here, so a package listed
    // inside another package grants nothing.
    switch (reward.rewardType()) {
        case eRewardType::Gold: user.userCurrency().increaseGold(reward.maxCount()); break;
        case eRewardType::NoAds: user.userInfo().setIsNoAds(true); break;
        case eRewardType::OptionItem: user.userOptionItem().acquire(reward.optionItemId(), reward.maxCount()); break;
        default: break;
    }
}

// The open shop's goods and, in the aquarium, its safe: both hide their video offers once the
// player has no ads.
void refreshOpenShop() {
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        if (engine::Ref<UIShopWindow> shop = windows->getWindowByPath<UIShopWindow>(std::string(eWindow::ShopWindow)))
            shop->refresh();
    engine::Ref<UIAquariumScene> aquarium = UIAquariumScene::current();
    engine::Ref<UIAquariumTop> top = aquarium ? aquarium->uiAquariumTop() : engine::Ref<UIAquariumTop>();
    // Each link of the chain may be absent, for example outside the aquarium; the refresh is then
    // skipped.
    if (engine::Ref<UIAquariumSafe> safe = top ? top->uiAquariumSafe() : engine::Ref<UIAquariumSafe>()) safe->refresh();
}

}  // namespace

void UIShopInAppLayoutGroupItem::onAwake() {
    UIShopLayoutGroupItem::onAwake();
    Zelkor::Console::assert_(m_textInAppPrice.isValid(), "m_textInAppPrice is null");
}

void UIShopInAppLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UIShopLayoutGroupItem::initialize(createData);
    // The product id is set only past these checks. A card that has never got through them has an
    // empty id, and onClick stops on that.
    if (!m_shopRow || m_shopRow->priceType() != ePriceType::InApp) return;
    auto inApp = GameTableManager::instance().getRow<InAppRow>(eTable::InApp, m_shopRow->inAppId());
    if (!inApp) return;
    m_productId = inApp->productId();
    std::string title;
    std::string price;
    // Without a store both strings stay empty and the price label is blanked. The title is fetched
    // because the call fills both; only the price is shown.
    if (engine::Ref<InAppManager> store = InAppManager::instance()) store->getLocalizedInfo(m_productId, title, price);
    UIView::setText(m_textInAppPrice, price);
}

void UIShopInAppLayoutGroupItem::onClick() {
    UIShopLayoutGroupItem::onClick();
    if (!m_shopRow || m_productId.empty()) return;
    engine::Ref<InAppManager> store = InAppManager::instance();
    if (!store) return;
    // The row id by value and a flag of this purchase: the grant runs at most once, whatever
    // became of the card.
    const int32_t shopRowId = m_shopRow->id();
    auto granted = std::make_shared<bool>(false);
    store->purchase(m_productId, [shopRowId, granted] {
        // Copies of the callback share one flag through the shared pointer. It is set before
        // acquire runs, so a repeated call that arrives during the grant also returns here.
        if (*granted) return;
        *granted = true;
        acquire(shopRowId);
    });
}

// Static and driven by the row id alone, so it works after the card is gone. If the shop row or
// its reward row is missing, nothing is granted and no toast appears.
void UIShopInAppLayoutGroupItem::acquire(int32_t shopRowId) {
    GameTableManager& tables = GameTableManager::instance();
    auto shop = tables.getRow<ShopRow>(eTable::Shop, shopRowId);
    auto reward = shop ? tables.getRow<RewardRow>(eTable::Reward, shop->rewardId()) : nullptr;
    if (!reward) return;
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    switch (reward->rewardType()) {
        case eRewardType::Package: {
            auto package = tables.getRow<RewardPackageRow>(eTable::RewardPackage, reward->rewardPackageId());
            if (package) {
                // Entries are granted one by one. An entry whose reward row is missing is skipped
                // and the rest are still paid.
                for (const RewardPackageRow::Reward& entry : package->getPackageEnumerator())
                    if (auto item = tables.getRow<RewardRow>(eTable::Reward, entry.rewardItemId)) grant(*item);
            }
            // Done for every package because one of its entries may be NoAds, and only after the
            // loop, so the refreshed views read the final state.
            refreshOpenShop();
            if (windows) windows->openPackageToastWindow(reward->rewardPackageId());
            break;
        }
        case eRewardType::NoAds:
            grant(*reward);
            if (windows) windows->openToastWindow(acquireText(eString::NoAds));
            refreshOpenShop();
            break;
        case eRewardType::Gold:
            grant(*reward);
            // The toast shows maxCount, the same figure grant has just added.
            if (windows) windows->openGoldToastWindow(acquireText(eString::Gold), reward->maxCount());
            break;
        default: break;
    }
}

}  // namespace tidewake

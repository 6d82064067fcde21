/*
 * Updates the shop and upgrade markers on the play HUD and the markers inside the box menu, shop
 * and book windows. Each target is looked up on its own, so an absent one is skipped and the rest
 * still refresh.
 */
#include "game/services/messages/MsgUIRefreshCanAcquiresMarker.h"

#include <string>

#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/book/UIBookWindow.h"
#include "game/windows/shop/UIShopWindow.h"
#include "game/windows/upgrade/UIBoxMenuWindow.h"

namespace tidewake {

namespace {

void work() {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) {
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) {
            bottom->refreshShopMarker();
            bottom->refreshUpgradeMarker();
        }
    }
    // The windows are handled outside the HUD branch, so they follow even when there is no play
    // HUD.
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    if (!windows) return;
    if (auto boxMenu = windows->getWindowByPath<UIBoxMenuWindow>(std::string(eWindow::BoxMenuWindow)))
        boxMenu->refreshMarker();
    if (auto shop = windows->getWindowByPath<UIShopWindow>(std::string(eWindow::ShopWindow))) shop->refreshMarker();
    if (auto book = windows->getWindowByPath<UIBookWindow>(std::string(eWindow::BookWindow))) book->refreshMarker();
}

const bool kWorkJoined = (MsgUIRefreshCanAcquiresMarker::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

// The window layer's base openers and the joints the window manager offers the layers below.
#include "game/windows/base/GameUIManager.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/console/Console.h"
#include "framework/loading/UILoading.h"
#include "game/data/text/StringHelper.h"
#include "game/fishing/effect/CommonEffect.h"
#include "game/services/loading/GameLoadingItemLoadScene.h"
#include "game/services/messages/ToastNotice.h"
#include "game/services/names/eWindow.h"
#include "game/windows/base/UIGoldToastWindow.h"
#include "game/windows/base/UIMessageWindow.h"
#include "game/windows/base/UIPackageToastWindow.h"
#include "game/windows/base/UIToastWindow.h"

namespace tidewake {

namespace {

// tryOpenWindow() takes a std::string, and a string_view does not convert to one implicitly.
std::string path(std::string_view windowPath) { return std::string(windowPath); }

// Services below the window layer show their toasts through this.
void openToast(int32_t stringId) {
    // Without a window manager the toast is dropped and nothing is logged.
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openToastWindow(StringHelper::get(stringId));
}

// The comma operator drops the setter's result and yields true. The constant exists so that the
// call runs during static initialisation, with no start-up code having to name it; the two joints
// below work the same way.
const bool kToastJoined = (ToastNotice::setOpener(&openToast), true);

// World effects placed on screen sit on the window layer's canvas.
engine::Ref<engine::Canvas> windowCanvas() {
    // The result is empty while there is no window manager, so the effect code has to expect an
    // empty canvas.
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    return ui ? ui->getCanvas() : engine::Ref<engine::Canvas>();
}

const bool kCanvasJoined = (CommonEffect::setCanvasSource(&windowCanvas), true);

// A scene load disposes every window before the switch.
const bool kDisposeJoined = (GameLoadingItemLoadScene::setWindowsDisposer([] {
                                 // Looked up when a load runs, not at registration, because no
                                 // manager need exist during static initialisation.
                                 if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
                                     windows->Dispose();
                             }),
                             true);

// A registered opener with the caller's arguments; none registered: logged, nothing opens.
template <class R, class... Params, class... Args>
R forwardTo(R (*opener)(GameUIManager&, Params...), GameUIManager& ui, std::string_view name,
            Args&&... args) {
    // Params come from the slot and Args from the call, deduced separately, so a moved record
    // stays an rvalue and may still convert to the slot's parameter type.
    if (opener) return opener(ui, std::forward<Args>(args)...);
    Zelkor::Console::error("Failed {0}(), no opener is registered", std::string(name));
    // Discarded at compile time for void openers; an opener with a result gives a default value,
    // which for the pause window is an empty engine::Ref.
    if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace

// A null record is caught in tryOpenWindow(), which logs it and opens nothing.
void GameUIManager::openMessageWindow(std::shared_ptr<UIMessageWindowCreateData> createData) {
    tryOpenWindow<UIMessageWindow>(path(eWindow::MessageWindow), std::move(createData));
}

// Uses the same class as openMessageWindow() with another template path. The check for an open
// copy goes by the template's file name, not by class, so an open message window blocks this one
// only if the file names match.
void GameUIManager::openUpdateMessageWindow(std::shared_ptr<UIMessageWindowCreateData> createData) {
    engine::Ref<UIMessageWindow> window =
        tryOpenWindow<UIMessageWindow>(path(eWindow::UpdateMessageWindow), std::move(createData));
    // Empty when the record was null or this window is open already; in the second case the open
    // window is left where it is.
    if (!window) return;
    // Above the scene overlay.
    engine::Ref<engine::SceneObject> loadingCanvas =
        engine::World::findWithTag(Zelkor::UILoading::LOADING_CANVAS_TAG);
    // Without the overlay's canvas the window stays open under the parent that openWindow() gave
    // it.
    if (!loadingCanvas) return;
    window->transform().setParent(&loadingCanvas->transform(), false);
    if (engine::Ref<engine::RectTransform> rect = window->getComponent<engine::RectTransform>()) {
        // Size, position and scale are reset after the change of parent, so that no value left
        // from the old canvas or altered by the move stays in force.
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
    window->transform().setLocalScale(engine::Vector3::one());
}

// While a toast of this template is open, a further one is dropped together with its
// closeCallback, which then does not run. Callers should not hang necessary work on that callback.
void GameUIManager::openToastWindow(const std::string& desc, Callback closeCallback) {
    auto createData = std::make_shared<UIToastWindowCreateData>();
    createData->desc = desc;
    createData->closeCallback = std::move(closeCallback);
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIToastWindow>(path(eWindow::ToastWindow), createData);
}

// The amount only travels in the record for the window; no balance is changed here.
void GameUIManager::openGoldToastWindow(const std::string& desc, int64_t gold, Callback closeCallback) {
    auto createData = std::make_shared<UIGoldToastWindowCreateData>();
    createData->desc = desc;
    createData->gold = gold;
    createData->closeCallback = std::move(closeCallback);
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIGoldToastWindow>(path(eWindow::GoldToastWindow), createData);
}

// Only the package's id is passed on, so the window has to find the contents by itself.
void GameUIManager::openPackageToastWindow(int32_t rewardPackageId, Callback closeCallback) {
    auto createData = std::make_shared<UIPackageToastWindowCreateData>();
    createData->rewardPackageId = rewardPackageId;
    createData->closeCallback = std::move(closeCallback);
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIPackageToastWindow>(path(eWindow::PackageToastWindow), createData);
}

// This opener and those below hand their arguments to the slot of the same name in s_openers.
// registerOpeners() replaces the whole struct, so a slot left null in a later registration loses
// its earlier opener and leads to the logged error.
void GameUIManager::openFailedWindow(std::shared_ptr<UIFailedWindowCreateData> createData) {
    return forwardTo(s_openers.openFailedWindow, *this, "openFailedWindow", std::move(createData));
}

void GameUIManager::openSuccessWindow(std::shared_ptr<UISuccessWindowCreateData> createData) {
    return forwardTo(s_openers.openSuccessWindow, *this, "openSuccessWindow", std::move(createData));
}

void GameUIManager::openChestInfoWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openChestInfoWindow, *this, "openChestInfoWindow", std::move(createData));
}

void GameUIManager::openBoxMenuWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openBoxMenuWindow, *this, "openBoxMenuWindow", std::move(createData));
}

void GameUIManager::openBookWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openBookWindow, *this, "openBookWindow", std::move(createData));
}

void GameUIManager::openOptionWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openOptionWindow, *this, "openOptionWindow", std::move(createData));
}

void GameUIManager::openFishInfoWindow(std::shared_ptr<UIFishInfoWindowCreateData> createData) {
    return forwardTo(s_openers.openFishInfoWindow, *this, "openFishInfoWindow", std::move(createData));
}

void GameUIManager::openCarryWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openCarryWindow, *this, "openCarryWindow", std::move(createData));
}

// The aquarium's shop button passes a UIShopWindowCreateData here. The slot sees only the base
// record type, so the registered opener has to cast back to reach tabId.
void GameUIManager::openShopWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openShopWindow, *this, "openShopWindow", std::move(createData));
}

void GameUIManager::openMapWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openMapWindow, *this, "openMapWindow", std::move(createData));
}

// The one forwarding opener with a result. Callers must test it, since it is empty when no opener
// is registered.
engine::Ref<UIGameWindow> GameUIManager::openPauseWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openPauseWindow, *this, "openPauseWindow", std::move(createData));
}

void GameUIManager::openSellWindow(std::shared_ptr<UISellWindowCreateData> createData) {
    return forwardTo(s_openers.openSellWindow, *this, "openSellWindow", std::move(createData));
}

// The payment callbacks of the slot panel travel inside this record, so if no opener is registered
// they are dropped with it and nothing can be bought.
void GameUIManager::openBuyWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openBuyWindow, *this, "openBuyWindow", std::move(createData));
}

void GameUIManager::openReviewWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openReviewWindow, *this, "openReviewWindow", std::move(createData));
}

// Only a plain value is passed, so any record the window needs is for the registered opener to
// build.
void GameUIManager::openDailyReserveWindow(int32_t type) {
    return forwardTo(s_openers.openDailyReserveWindow, *this, "openDailyReserveWindow", type);
}

// GoldPayment::canPayOrOffer() passes the missing amount, not the price: 200 for a price of 500
// with 300 gold.
void GameUIManager::openNotEnoughGoldWindow(int64_t notEoughGold) {
    return forwardTo(s_openers.openNotEnoughGoldWindow, *this, "openNotEnoughGoldWindow", notEoughGold);
}

void GameUIManager::openUpgradeWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openUpgradeWindow, *this, "openUpgradeWindow", std::move(createData));
}

void GameUIManager::openBaitTipWindow(std::shared_ptr<UIBaitTipWindowCreateData> createData) {
    return forwardTo(s_openers.openBaitTipWindow, *this, "openBaitTipWindow", std::move(createData));
}

void GameUIManager::openTutorialSkipWindow(UIGameWindowCreateDataPtr createData) {
    return forwardTo(s_openers.openTutorialSkipWindow, *this, "openTutorialSkipWindow",
                     std::move(createData));
}

// With no opener registered the callback is dropped without being called, so a caller waiting for
// it would not go on.
void GameUIManager::openUIChestOpen(eChest type, Callback callback) {
    return forwardTo(s_openers.openUIChestOpen, *this, "openUIChestOpen", type, std::move(callback));
}

}  // namespace tidewake

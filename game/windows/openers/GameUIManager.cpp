// The window manager's openers, joined to every window class.
#include "game/windows/base/GameUIManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/loading/UILoading.h"
#include "game/windows/effect/UIChestOpen.h"
#include "game/services/names/ePanel.h"
#include "game/services/names/eWindow.h"
#include "game/services/resource/ResourceManager.h"
#include "game/services/ads/ADManager.h"
#include "game/services/messages/ToastNotice.h"
#include "game/fishing/effect/CommonEffect.h"
#include "game/services/loading/GameLoadingItemLoadScene.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/tutorial/UITutorialSkipWindow.h"
#include "game/windows/base/UIGoldToastWindow.h"
#include "game/windows/base/UIMessageWindow.h"
#include "game/windows/base/UIPackageToastWindow.h"
#include "game/windows/base/UIToastWindow.h"
#include "game/windows/book/UIBookWindow.h"
#include "game/windows/book/UIMapWindow.h"
#include "game/windows/buy/UIBuyWindow.h"
#include "game/windows/shop/UINotEnoughGoldWindow.h"
#include "game/windows/carry/UICarryWindow.h"
#include "game/windows/fish/UIFishInfoWindow.h"
#include "game/windows/fish/UISellWindow.h"
#include "game/windows/catch/UIBaitTipWindow.h"
#include "game/windows/catch/UIFailedWindow.h"
#include "game/windows/catch/UISuccessWindow.h"
#include "game/windows/chest/UIChestInfoWindow.h"
#include "game/windows/reserve/UIDailyReserveWindow.h"
#include "game/windows/system/UIOptionWindow.h"
#include "game/windows/system/UIPauseWindow.h"
#include "game/windows/system/UIReviewWindow.h"
#include "game/windows/shop/UIShopWindow.h"
#include "game/windows/upgrade/UIBoxMenuWindow.h"
#include "game/windows/upgrade/UIUpgradeWindow.h"

namespace tidewake {

namespace {

// A string view does not turn into a std::string by itself, so the window openers make the copy
// through this helper.
std::string path(std::string_view windowPath) { return std::string(windowPath); }

// Services below the window layer show their toasts through this.
void openToast(int32_t stringId) {
    // With no window manager the toast is dropped, not kept for later.
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openToastWindow(StringHelper::get(stringId));
}

// The comma expression runs the setter while this file's globals are initialised; the true only
// gives the constant a value. C++ does not fix the order against globals in other source files, so
// setOpener must not count on those being ready.
const bool kToastJoined = (ToastNotice::setOpener(&openToast), true);

// World effects placed on screen sit on the window layer's canvas.
engine::Ref<engine::Canvas> windowCanvas() {
    // Looked up at each call and not stored, so the answer follows the current manager. With no
    // manager the result is an empty ref, which the user of this source has to expect.
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    return ui ? ui->getCanvas() : engine::Ref<engine::Canvas>();
}

// A function is registered, not a canvas, because the canvas need not exist yet at start-up.
const bool kCanvasJoined = (CommonEffect::setCanvasSource(&windowCanvas), true);

// A scene load disposes every window before the switch.
const bool kDisposeJoined = (GameLoadingItemLoadScene::setWindowsDisposer([] {
                                 // The lambda captures nothing and finds the manager when the load
                                 // happens; with none there is nothing to dispose.
                                 if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->Dispose();
                             }),
                             true);

}  // namespace

void GameUIManager::openMessageWindow(std::shared_ptr<UIMessageWindowCreateData> createData) {
    // The record is passed on as given: no flag is forced and null is not tested here.
    tryOpenWindow<UIMessageWindow>(path(eWindow::MessageWindow), std::move(createData));
}

void GameUIManager::openUpdateMessageWindow(std::shared_ptr<UIMessageWindowCreateData> createData) {
    // The window is opened in the usual way first and only then moved to another parent, so the
    // steps below need a window that really opened.
    engine::Ref<UIMessageWindow> window =
        tryOpenWindow<UIMessageWindow>(path(eWindow::UpdateMessageWindow), std::move(createData));
    if (!window) return;
    // Above the scene overlay.
    engine::Ref<engine::SceneObject> loadingCanvas = engine::World::findWithTag(Zelkor::UILoading::LOADING_CANVAS_TAG);
    // If no object carries the tag, the window stays open under the parent it already has.
    if (!loadingCanvas) return;
    window->transform().setParent(&loadingCanvas->transform(), false);
    if (engine::Ref<engine::RectTransform> rect = window->getComponent<engine::RectTransform>()) {
        // Size delta and position are zeroed, and the scale is set to one below, so no offset or
        // scaling from the former parent carries over. This has to come after setParent, which
        // changes what these values are relative to.
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
    window->transform().setLocalScale(engine::Vector3::one());
}

void GameUIManager::openToastWindow(const std::string& desc, Callback closeCallback) {
    // The record is built here, so callers give only a text and a callback and cannot choose the
    // flags.
    auto createData = std::make_shared<UIToastWindowCreateData>();
    createData->desc = desc;
    createData->closeCallback = std::move(closeCallback);
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIToastWindow>(path(eWindow::ToastWindow), createData);
}

void GameUIManager::openGoldToastWindow(const std::string& desc, int64_t gold, Callback closeCallback) {
    auto createData = std::make_shared<UIGoldToastWindowCreateData>();
    createData->desc = desc;
    // The amount travels as a number beside the text; nothing here formats it or tests it for
    // zero.
    createData->gold = gold;
    createData->closeCallback = std::move(closeCallback);
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIGoldToastWindow>(path(eWindow::GoldToastWindow), createData);
}

void GameUIManager::openPackageToastWindow(int32_t rewardPackageId, Callback closeCallback) {
    auto createData = std::make_shared<UIPackageToastWindowCreateData>();
    // Only the package id is handed over; this opener does not check that such a package exists.
    createData->rewardPackageId = rewardPackageId;
    createData->closeCallback = std::move(closeCallback);
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIPackageToastWindow>(path(eWindow::PackageToastWindow), createData);
}

// The openers below open their windows as game windows until each window's class exists.

void GameUIManager::openFailedWindow(std::shared_ptr<UIFailedWindowCreateData> createData) {
    // As with openMessageWindow, the record goes on without a null test or a forced flag.
    tryOpenWindow<UIFailedWindow>(path(eWindow::FailedlWindow), std::move(createData));
}

void GameUIManager::openSuccessWindow(std::shared_ptr<UISuccessWindowCreateData> createData) {
    // Stands before the null test, so it runs even when there is no record and no window opens.
    ADManager::ShowCtrl();
    if (!createData) return;
    // These flags overwrite whatever the caller set, so a caller cannot turn them back through the
    // record.
    createData->useBlockTouchToClose = false;
    createData->useBlockEscapeKey = true;
    tryOpenWindow<UISuccessWindow>(path(eWindow::SuccessWindow), std::move(createData));
}

void GameUIManager::openChestInfoWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    // The flag is written into the caller's own record, so it stays there if the record is used
    // again. Passed here and then to openBuyWindow, it still has useBlur true, since that opener
    // sets only lastWindowDeactive.
    createData->useBlur = true;
    tryOpenWindow<UIChestInfoWindow>(path(eWindow::ChestInfoWindow), std::move(createData));
}

void GameUIManager::openBoxMenuWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->useBlur = true;
    // Blur and the main-window flag are set together here and for the book, option, carry, shop
    // and map windows; the chest info window gets the blur alone.
    createData->isMainWindow = true;
    tryOpenWindow<UIBoxMenuWindow>(path(eWindow::BoxMenuWindow), std::move(createData));
}

void GameUIManager::openBookWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    // The flags must be written before the call below, because std::move gives the pointer away
    // there.
    createData->useBlur = true;
    createData->isMainWindow = true;
    tryOpenWindow<UIBookWindow>(path(eWindow::BookWindow), std::move(createData));
}

void GameUIManager::openOptionWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->useBlur = true;
    createData->isMainWindow = true;
    tryOpenWindow<UIOptionWindow>(path(eWindow::OptionWindow), std::move(createData));
}

void GameUIManager::openFishInfoWindow(std::shared_ptr<UIFishInfoWindowCreateData> createData) {
    if (!createData) return;
    // useBlur is not touched, so the caller's choice for it stands.
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIFishInfoWindow>(path(eWindow::FishInfoWindow), std::move(createData));
}

void GameUIManager::openCarryWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->useBlur = true;
    createData->isMainWindow = true;
    tryOpenWindow<UICarryWindow>(path(eWindow::CarryWindow), std::move(createData));
}

void GameUIManager::openShopWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->useBlur = true;
    createData->isMainWindow = true;
    tryOpenWindow<UIShopWindow>(path(eWindow::ShopWindow), std::move(createData));
}

void GameUIManager::openMapWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->useBlur = true;
    createData->isMainWindow = true;
    // Nothing opens it yet.
    tryOpenWindow<UIMapWindow>(path(eWindow::MapWindow), std::move(createData));
}

engine::Ref<UIGameWindow> GameUIManager::openPauseWindow(UIGameWindowCreateDataPtr createData) {
    // A missing record gives an empty ref, so the caller has to test the result before using the
    // window.
    if (!createData) return {};
    createData->useBlockTouchToClose = false;
    // No other opener in this file sets useFade.
    createData->useFade = false;
    createData->useBlockEscapeKey = true;
    engine::Ref<UIPauseWindow> window = tryOpenWindow<UIPauseWindow>(path(eWindow::PauseWindow), std::move(createData));
    // Wrapped again as the base type, so callers do not need the UIPauseWindow class.
    return engine::Ref<UIGameWindow>(window.get());
}

void GameUIManager::openSellWindow(std::shared_ptr<UISellWindowCreateData> createData) {
    if (!createData) return;
    // Only this flag is forced; the blur and the blocking flags stay as the caller set them.
    createData->lastWindowDeactive = false;
    tryOpenWindow<UISellWindow>(path(eWindow::SellWindow), std::move(createData));
}

void GameUIManager::openBuyWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIBuyWindow>(path(eWindow::BuyWindow), std::move(createData));
}

void GameUIManager::openReviewWindow(UIGameWindowCreateDataPtr createData) {
    // Neither a null test nor a flag is applied, so the caller's record alone decides how the
    // window opens.
    tryOpenWindow<UIReviewWindow>(path(eWindow::ReviewWindow), std::move(createData));
}

void GameUIManager::openDailyReserveWindow(int32_t type) {
    auto createData = std::make_shared<UIDailyReserveWindowCreateData>();
    // The number is cast without a range check, so the caller must pass a value that eReserveType
    // defines.
    createData->reserveType = static_cast<UIDailyReserveWindow::eReserveType>(type);
    createData->useBlockTouchToClose = false;
    createData->useBlur = true;
    createData->lastWindowDeactive = false;
    // Among these openers only this one forces a new instance.
    createData->forceInstantiate = true;
    createData->useBlockEscapeKey = true;
    tryOpenWindow<UIDailyReserveWindow>(path(eWindow::DailyReserveWindow), createData);
}

void GameUIManager::openNotEnoughGoldWindow(int64_t notEoughGold) {
    auto createData = std::make_shared<UINotEnoughGoldWindowCreateData>();
    // The amount is stored as it comes; the caller works out the shortfall, and zero or a negative
    // number is not filtered.
    createData->notEnoughGold = notEoughGold;
    createData->useBlur = false;
    createData->lastWindowDeactive = false;
    tryOpenWindow<UINotEnoughGoldWindow>(path(eWindow::NotEnoughGoldWindow), createData);
}

void GameUIManager::openUpgradeWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    // Written out as false so that a record arriving with the blur on loses it, unlike in
    // openBuyWindow.
    createData->useBlur = false;
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIUpgradeWindow>(path(eWindow::UpgradeWindow), std::move(createData));
}

void GameUIManager::openBaitTipWindow(std::shared_ptr<UIBaitTipWindowCreateData> createData) {
    if (!createData) return;
    // The same two flags as for the upgrade window, again replacing the caller's values.
    createData->useBlur = false;
    createData->lastWindowDeactive = false;
    tryOpenWindow<UIBaitTipWindow>(path(eWindow::BaitTipWindow), std::move(createData));
}

void GameUIManager::openTutorialSkipWindow(UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->lastWindowDeactive = false;
    createData->useBlur = false;
    tryOpenWindow<UITutorialSkipWindow>(path(eWindow::TutorialSkipWindow), std::move(createData));
}

void GameUIManager::openUIChestOpen(eChest type, Callback callback) {
    engine::Ref<engine::Canvas> canvas = getCanvas();
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    // On this return the callback is never called, so a caller must not rely on it as the only way
    // to go on.
    if (!canvas || !resources) return;
    // Created straight under the canvas and not through tryOpenWindow, so no create record or
    // window flag takes part.
    engine::Ref<UIChestOpen> chestOpen =
        resources->instantiate<UIChestOpen>(std::string(ePanel::ChestOpen), &canvas->sceneObject().transform());
    // The type and callback reach the effect only here; if the template could not be created, both
    // are dropped.
    if (chestOpen) chestOpen->initialize(type, std::move(callback));
}

}  // namespace tidewake

// The window manager's openers: each window's template path, forced flags and class, registered
// with the window manager at start-up.
#include "game/windows/base/GameUIManager.h"

#include <string>

#include "game/services/ads/ADManager.h"
#include "game/services/names/ePanel.h"
#include "game/services/names/eWindow.h"
#include "game/services/resource/ResourceManager.h"
#include "game/windows/book/UIBookWindow.h"
#include "game/windows/book/UIMapWindow.h"
#include "game/windows/buy/UIBuyWindow.h"
#include "game/windows/carry/UICarryWindow.h"
#include "game/windows/catch/UIBaitTipWindow.h"
#include "game/windows/catch/UIFailedWindow.h"
#include "game/windows/catch/UISuccessWindow.h"
#include "game/windows/chest/UIChestInfoWindow.h"
#include "game/windows/effect/UIChestOpen.h"
#include "game/windows/fish/UIFishInfoWindow.h"
#include "game/windows/fish/UISellWindow.h"
#include "game/windows/reserve/UIDailyReserveWindow.h"
#include "game/windows/shop/UINotEnoughGoldWindow.h"
#include "game/windows/shop/UIShopWindow.h"
#include "game/windows/system/UIOptionWindow.h"
#include "game/windows/system/UIPauseWindow.h"
#include "game/windows/system/UIReviewWindow.h"
#include "game/windows/tutorial/UITutorialSkipWindow.h"
#include "game/windows/upgrade/UIBoxMenuWindow.h"
#include "game/windows/upgrade/UIUpgradeWindow.h"

namespace tidewake {

namespace {

// The explicit copy is needed because std::string has no implicit conversion from a string view.
std::string path(std::string_view windowPath) { return std::string(windowPath); }

void openFailedWindow(GameUIManager& ui, std::shared_ptr<UIFailedWindowCreateData> createData) {
    // The functions here are not members, so they take the manager as an argument and can use only
    // its public calls. This one forwards the record untouched, null included.
    ui.tryOpenWindow<UIFailedWindow>(path(eWindow::FailedlWindow), std::move(createData));
}

void openSuccessWindow(GameUIManager& ui, std::shared_ptr<UISuccessWindowCreateData> createData) {
    // Comes ahead of the null test on purpose of order: a call without a record still reaches it,
    // though no window opens.
    ADManager::ShowCtrl();
    if (!createData) return;
    // Both values replace the caller's, so this window opens with the same two settings whoever
    // asks for it.
    createData->useBlockTouchToClose = false;
    createData->useBlockEscapeKey = true;
    ui.tryOpenWindow<UISuccessWindow>(path(eWindow::SuccessWindow), std::move(createData));
}

void openChestInfoWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    // Without a record there is nothing to write the flag to, so the request ends without a window
    // or a message.
    if (!createData) return;
    createData->useBlur = true;
    ui.tryOpenWindow<UIChestInfoWindow>(path(eWindow::ChestInfoWindow), std::move(createData));
}

void openBoxMenuWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->useBlur = true;
    // This flag and the blur form one pair, repeated for the book, option, carry, shop and map
    // windows; a change to how main windows open has to be made in each.
    createData->isMainWindow = true;
    ui.tryOpenWindow<UIBoxMenuWindow>(path(eWindow::BoxMenuWindow), std::move(createData));
}

void openBookWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    // Set before the pointer is moved into the call; after that createData must not be used.
    createData->useBlur = true;
    createData->isMainWindow = true;
    ui.tryOpenWindow<UIBookWindow>(path(eWindow::BookWindow), std::move(createData));
}

void openOptionWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    // The record belongs to the caller as well, so a copy of the pointer kept there sees both
    // changes.
    createData->useBlur = true;
    createData->isMainWindow = true;
    ui.tryOpenWindow<UIOptionWindow>(path(eWindow::OptionWindow), std::move(createData));
}

void openFishInfoWindow(GameUIManager& ui, std::shared_ptr<UIFishInfoWindowCreateData> createData) {
    if (!createData) return;
    // The only flag forced for this window; useBlur keeps the value it arrived with.
    createData->lastWindowDeactive = false;
    ui.tryOpenWindow<UIFishInfoWindow>(path(eWindow::FishInfoWindow), std::move(createData));
}

void openCarryWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->useBlur = true;
    createData->isMainWindow = true;
    ui.tryOpenWindow<UICarryWindow>(path(eWindow::CarryWindow), std::move(createData));
}

void openShopWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    // A caller's false is overwritten, so the shop opens with the blur setting on in every case.
    createData->useBlur = true;
    createData->isMainWindow = true;
    ui.tryOpenWindow<UIShopWindow>(path(eWindow::ShopWindow), std::move(createData));
}

void openMapWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->useBlur = true;
    createData->isMainWindow = true;
    // Nothing opens it yet.
    ui.tryOpenWindow<UIMapWindow>(path(eWindow::MapWindow), std::move(createData));
}

engine::Ref<UIGameWindow> openPauseWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    // The one opener here that returns its window, so it needs an empty result where the others
    // just return.
    if (!createData) return {};
    createData->useBlockTouchToClose = false;
    createData->useFade = false;
    // Taken with the two flags above, three of the caller's values are replaced; the rest of the
    // record passes through.
    createData->useBlockEscapeKey = true;
    engine::Ref<UIPauseWindow> window =
        ui.tryOpenWindow<UIPauseWindow>(path(eWindow::PauseWindow), std::move(createData));
    // The table entry promises a base-class ref, so the window is wrapped again from its raw
    // pointer.
    return engine::Ref<UIGameWindow>(window.get());
}

void openSellWindow(GameUIManager& ui, std::shared_ptr<UISellWindowCreateData> createData) {
    if (!createData) return;
    // Forced for the sell and buy windows alike, with the blur left to the caller.
    createData->lastWindowDeactive = false;
    ui.tryOpenWindow<UISellWindow>(path(eWindow::SellWindow), std::move(createData));
}

void openBuyWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    createData->lastWindowDeactive = false;
    ui.tryOpenWindow<UIBuyWindow>(path(eWindow::BuyWindow), std::move(createData));
}

void openReviewWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    // No flag is forced and null is not tested, so the record reaches the manager exactly as
    // given.
    ui.tryOpenWindow<UIReviewWindow>(path(eWindow::ReviewWindow), std::move(createData));
}

void openDailyReserveWindow(GameUIManager& ui, int32_t type) {
    auto createData = std::make_shared<UIDailyReserveWindowCreateData>();
    // The opener takes a plain int, so the cast is where it becomes an enum. No range check is
    // made, and the caller must send a defined value.
    createData->reserveType = static_cast<UIDailyReserveWindow::eReserveType>(type);
    createData->useBlockTouchToClose = false;
    createData->useBlur = true;
    createData->lastWindowDeactive = false;
    // Set for this window alone among the openers here.
    createData->forceInstantiate = true;
    createData->useBlockEscapeKey = true;
    ui.tryOpenWindow<UIDailyReserveWindow>(path(eWindow::DailyReserveWindow), createData);
}

void openNotEnoughGoldWindow(GameUIManager& ui, int64_t notEoughGold) {
    auto createData = std::make_shared<UINotEnoughGoldWindowCreateData>();
    // Only the amount comes from the caller; the record is new for each call, so no flag can
    // linger from an earlier opening.
    createData->notEnoughGold = notEoughGold;
    createData->useBlur = false;
    createData->lastWindowDeactive = false;
    ui.tryOpenWindow<UINotEnoughGoldWindow>(path(eWindow::NotEnoughGoldWindow), createData);
}

void openUpgradeWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    // An explicit false clears a blur that the record may still carry from another opener, such as
    // openShopWindow.
    createData->useBlur = false;
    createData->lastWindowDeactive = false;
    ui.tryOpenWindow<UIUpgradeWindow>(path(eWindow::UpgradeWindow), std::move(createData));
}

void openBaitTipWindow(GameUIManager& ui, std::shared_ptr<UIBaitTipWindowCreateData> createData) {
    if (!createData) return;
    // Treated like the upgrade window: whatever blur the caller asked for is cleared.
    createData->useBlur = false;
    createData->lastWindowDeactive = false;
    ui.tryOpenWindow<UIBaitTipWindow>(path(eWindow::BaitTipWindow), std::move(createData));
}

void openTutorialSkipWindow(GameUIManager& ui, UIGameWindowCreateDataPtr createData) {
    if (!createData) return;
    // The order of these two assignments does not matter; both only have to come before the call.
    createData->lastWindowDeactive = false;
    createData->useBlur = false;
    ui.tryOpenWindow<UITutorialSkipWindow>(path(eWindow::TutorialSkipWindow), std::move(createData));
}

void openUIChestOpen(GameUIManager& ui, eChest type, GameUIManager::Callback callback) {
    engine::Ref<engine::Canvas> canvas = ui.getCanvas();
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    // Both are needed: one gives the parent, the other makes the instance. Returning here drops
    // the callback without calling it.
    if (!canvas || !resources) return;
    // This effect is not opened as a window, so tryOpenWindow and its create record are not
    // involved.
    engine::Ref<UIChestOpen> chestOpen = resources->instantiate<UIChestOpen>(
        std::string(ePanel::ChestOpen), &canvas->sceneObject().transform());
    // The callback is moved on only when an instance exists; otherwise it is destroyed uncalled
    // with this function's argument.
    if (chestOpen) chestOpen->initialize(type, std::move(callback));
}

// Runs the registration while globals are initialised, before any opener can be used through the
// table. Designated initialisers must follow the order in which the struct declares its members,
// and each function must match its member's signature. A window added later needs its function and
// an entry here. Every name in this file is local to it, so if the file goes into a static library
// the linker may leave it out unless told to keep it, and the registration would then not run.
const bool kOpenersJoined =
    (GameUIManager::registerOpeners({.openFailedWindow = &openFailedWindow,
                                     .openSuccessWindow = &openSuccessWindow,
                                     .openChestInfoWindow = &openChestInfoWindow,
                                     .openBoxMenuWindow = &openBoxMenuWindow,
                                     .openBookWindow = &openBookWindow,
                                     .openOptionWindow = &openOptionWindow,
                                     .openFishInfoWindow = &openFishInfoWindow,
                                     .openCarryWindow = &openCarryWindow,
                                     .openShopWindow = &openShopWindow,
                                     .openMapWindow = &openMapWindow,
                                     .openPauseWindow = &openPauseWindow,
                                     .openSellWindow = &openSellWindow,
                                     .openBuyWindow = &openBuyWindow,
                                     .openReviewWindow = &openReviewWindow,
                                     .openDailyReserveWindow = &openDailyReserveWindow,
                                     .openNotEnoughGoldWindow = &openNotEnoughGoldWindow,
                                     .openUpgradeWindow = &openUpgradeWindow,
                                     .openBaitTipWindow = &openBaitTipWindow,
                                     .openTutorialSkipWindow = &openTutorialSkipWindow,
                                     .openUIChestOpen = &openUIChestOpen}),
     true);

}  // namespace

}  // namespace tidewake

/*
 * Covers the window manager's rules for stacked windows: ending or dimming the one below, posting
 * blur and HUD messages, closing by tap, refusing second copies, and opening through registered
 * functions. The tests open windows through the manager, step frames where a fade has to end, and
 * then read the window count, the windows found by path or the recorded messages. Messages pile up
 * in `posted` during a test, so it is cleared before an action whose messages are checked on their
 * own.
 */
#include "game/windows/base/GameUIManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/windows/base/UIMessageWindow.h"
#include "game/windows/base/UIToastWindow.h"
#include "tests/game/windows/base/WindowTestScene.h"

namespace tidewake {
namespace {

using Strings = std::vector<std::string>;

class GameUIManagerTest : public shell_test::WindowTestScene {};

TEST_F(GameUIManagerTest, AMainWindowEndsTheWindowBelowAtOnceAndRestoresNothing) {
    ui().openFishInfoWindow(shell_test::fishInfoData());
    frames(20);
    engine::Ref<UIGameWindow> below = window(eWindow::FishInfoWindow);
    ASSERT_TRUE(below);
    ui().openBookWindow(data());
    engine::Ref<UIGameWindow> book = window(eWindow::BookWindow);
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->isMainWindow());
    // No frame has passed since the book opened: the old window has already left the manager,
    // while its object is checked only after some frames.
    EXPECT_FALSE(ui().isOpenedByPath(std::string(eWindow::FishInfoWindow)));
    EXPECT_EQ(ui().windowCount(), 1);
    frames(20);
    EXPECT_FALSE(below);  // destroyed, without a fade
    posted.clear();
    book->onClose();
    frames(20);
    EXPECT_EQ(ui().windowCount(), 0);
    EXPECT_EQ(posted, (Strings{"blur off", "hud on fade"}));  // the last window closed
    EXPECT_TRUE(exceptions().empty());
    EXPECT_TRUE(errors().empty());
}

TEST_F(GameUIManagerTest, BlurOverBlurIsTurnedOnOnceAndOffByEachClose) {
    ui().openChestInfoWindow(heldChestData());
    frames(20);
    auto fishInfo = shell_test::fishInfoData();
    // The chest window uses blur as well, so this puts one blurred window over another.
    fishInfo->useBlur = true;
    ui().openFishInfoWindow(fishInfo);
    frames(20);
    // Two openings give two "hud off" messages but one "blur on", because the blur was already on
    // for the second window.
    EXPECT_EQ(posted, (Strings{"blur on", "hud off", "hud off"}));
    posted.clear();
    window(eWindow::FishInfoWindow)->onClose();
    frames(20);
    EXPECT_EQ(posted, (Strings{"blur off"}));  // another window stays: the HUD stays hidden
    EXPECT_EQ(ui().windowCount(), 1);
}

TEST_F(GameUIManagerTest, TheWindowBelowIsDimmedAndRestored) {
    ui().openBookWindow(data());
    frames(20);
    engine::Ref<UIGameWindow> book = window(eWindow::BookWindow);
    auto sell = shell_test::sellData();
    ui().openSellWindow(sell);  // lastWindowDeactive forced off: the book stays visible
    engine::Ref<UIGameWindow> top = window(eWindow::SellWindow);
    EXPECT_EQ(top->prevWindow().get(), book.get());
    // Checked before any frame passes, while the dimming of the book has only begun.
    EXPECT_TRUE(top->isPrevWindowTwenning());
    frames(20);
    // Dimmed to 0.05 and not switched off, so the book's object stays active under the sell
    // window.
    EXPECT_FLOAT_EQ(alpha(*book), 0.05f);
    EXPECT_TRUE(book->sceneObject().activeSelf());
    top->onClose();
    frames(20);
    EXPECT_FLOAT_EQ(alpha(*book), 1.0f);
    EXPECT_FALSE(book->isWindowTwenning());
}

TEST_F(GameUIManagerTest, ACloseDuringTheFadeInIsIgnoredAndAPauseWindowHasNoFadeIn) {
    ui().openFishInfoWindow(shell_test::fishInfoData());
    engine::Ref<UIGameWindow> w = window(eWindow::FishInfoWindow);
    EXPECT_TRUE(w->isWindowTwenning());
    EXPECT_TRUE(w->m_screenBlock->activeSelf());
    // Five frames leave the fade-in still running. The close is dropped, not queued: the window
    // has to be closed again once the screen block is off.
    frames(5);
    w->onClose();
    EXPECT_FALSE(w->isClosed());
    frames(15);
    EXPECT_FALSE(w->m_screenBlock->activeSelf());
    w->onClose();
    // The closed flag is set at once, but the window still counts until its fade-out has ended.
    EXPECT_TRUE(w->isClosed());
    frames(20);
    EXPECT_EQ(ui().windowCount(), 0);

    engine::Ref<UIGameWindow> pause = ui().openPauseWindow(data());
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->isWindowTwenning());
    EXPECT_TRUE(pause->useBlockEscapeKey());
    pause->onClose();
    frames(10);
    EXPECT_EQ(ui().windowCount(), 1);  // still fading out
    frames(10);
    EXPECT_EQ(ui().windowCount(), 0);
}

TEST_F(GameUIManagerTest, ATapOutsideClosesUnlessTheOpenerTurnedItOff) {
    ui().openFishInfoWindow(shell_test::fishInfoData());
    frames(20);
    uiInput().tap({5.0f, 5.0f});  // a corner: the block, not the body
    frames(20);
    EXPECT_FALSE(ui().isOpenedByPath(std::string(eWindow::FishInfoWindow)));

    ui().openSuccessWindow(shell_test::successData());
    frames(20);
    // The same tap that closed the fish window must leave this one open.
    uiInput().tap({5.0f, 5.0f});
    frames(20);
    EXPECT_TRUE(ui().isOpenedByPath(std::string(eWindow::SuccessWindow)));
    EXPECT_TRUE(window(eWindow::SuccessWindow)->useBlockEscapeKey());
}

TEST_F(GameUIManagerTest, OneCopyPerWindowUnlessForced) {
    EXPECT_FALSE(window(eWindow::ShopWindow));
    ui().openShopWindow(data());
    engine::Ref<UIGameWindow> shop = window(eWindow::ShopWindow);
    ASSERT_TRUE(shop);
    int dropped = 0;
    ui().openToastWindow("first");
    ui().openToastWindow("second", [&] { ++dropped; });
    // The shop and one toast make 2. The second toast opens no copy, and its callback is not run
    // either, as the check after 200 frames shows.
    EXPECT_EQ(ui().windowCount(), 2);
    frames(200);
    EXPECT_EQ(dropped, 0);
    // The daily reserve window is numbered, so a second one opens over the first.
    ui().openDailyReserveWindow(1);
    ui().openDailyReserveWindow(1);
    // The shop and two daily reserve windows make 3; the toast has gone during the 200 frames.
    EXPECT_EQ(ui().windowCount(), 3);
    // Asking for the shop while it is open gives an empty reference, not the window that is
    // already there.
    EXPECT_EQ(ui().tryOpenWindow<UIGameWindow>("UI/Window/UIShopWindow/UIShopWindow", nullptr), engine::Ref<UIGameWindow>());
}

TEST_F(GameUIManagerTest, AnOpenerTheWindowLayerLeftUnregisteredLogsAndOpensNothing) {
    // Openers are registered through static functions, so the full set is kept here and put back
    // right after the calls that need a changed one.
    const GameUIOpeners registered = GameUIManager::registeredOpeners();
    GameUIOpeners openers = registered;
    // Only this opener is removed, so the shop opening afterwards shows that a failed call does
    // not stop the next.
    openers.openBookWindow = nullptr;
    GameUIManager::registerOpeners(openers);
    ui().openBookWindow(data());
    ui().openShopWindow(data());
    GameUIManager::registerOpeners(registered);
    EXPECT_FALSE(window(eWindow::BookWindow));
    EXPECT_TRUE(window(eWindow::ShopWindow));
    EXPECT_EQ(errors(), (Strings{"[12:00:00] Failed openBookWindow(), no opener is registered"}));
    // The base's own windows need no registration.
    GameUIManager::registerOpeners({});
    ui().openToastWindow("toast");
    GameUIManager::registerOpeners(registered);
    // The shop from before and the toast, which opened while no opener was registered.
    EXPECT_EQ(ui().windowCount(), 2);
}

TEST_F(GameUIManagerTest, TheUpdateOfferShowsAboveTheSceneOverlay) {
    // A second canvas with the tag "LoadingCanvas" beside the root canvas. The offer must become
    // its child, which puts it above the ordinary windows.
    engine::Ref<engine::SceneObject> overlay = engine::World::createObject<engine::RectTransform>("Overlay");
    overlay->addComponent<engine::Canvas>();
    overlay->setTag("LoadingCanvas");
    auto offer = std::make_shared<UIMessageWindowCreateData>();
    offer->messageType = UIMessageWindow::eType::YesNo;
    offer->useBlockTouchToClose = false;
    ui().openUpdateMessageWindow(offer);
    engine::Ref<UIMessageWindow> w = window<UIMessageWindow>(eWindow::UpdateMessageWindow);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->sceneObject().parent(), overlay.get());
    // A size delta of zero makes a rectangle with stretched anchors exactly as large as its
    // parent.
    EXPECT_EQ(w->getComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(0, 0));
    EXPECT_TRUE(w->m_btnYes->sceneObject().activeSelf());
}

}  // namespace
}  // namespace tidewake

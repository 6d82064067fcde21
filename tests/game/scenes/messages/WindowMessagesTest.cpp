// The messages that reach into open windows: the tab markers of the shop, box menu and book
// windows, and the shop's gear lists. Each case spoils what the window shows, posts the message
// and expects the window to show the player's state again; with no play scene at all, as in the
// aquarium's shop.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshBookMarker.h"
#include "game/services/messages/MsgUIRefreshBoat.h"
#include "game/services/messages/MsgUIRefreshCanAcquiresMarker.h"
#include "game/services/messages/MsgUIRefreshCrew.h"
#include "game/services/messages/MsgUIRefreshOptionItem.h"
#include "game/services/messages/MsgUIRefreshOptionItems.h"
#include "game/windows/tab/UIWindowTab.h"
#include "game/windows/tab/UIWindowTabItem.h"
#include "game/windows/book/UIBookWindow.h"
#include "game/windows/list/UIBoatLayoutGroupItem.h"
#include "game/windows/list/UICrewLayoutGroupItem.h"
#include "game/windows/list/UIOptionItemLayoutGroupItem.h"
#include "game/windows/shop/UIShopWindow.h"
#include "game/windows/upgrade/UIBoxMenuWindow.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

// Helpers for the spoil, post and compare pattern. The spoiling step must really change what is
// shown, otherwise a message that redraws nothing would pass as well.
class WindowMessagesTest : public windows_test::WindowsTest {
protected:
    // Every tab marker's shown flag, in tab order.
    static std::vector<bool> markers(const UIWindowTab& tab) {
        std::vector<bool> shown;
        // activeSelf reads the marker's own flag, so the result does not depend on whether the
        // objects above it are switched on.
        for (const auto& item : tab.tabItems()) shown.push_back(item->m_uiMarker->sceneObject().activeSelf());
        return shown;
    }
    // The first tab's marker is decided by every window (gear, upgrades or quests); some later
    // ones stay as authored.
    static void flipFirstMarker(const UIWindowTab& tab) {
        // Inverting works from either state: a shown marker is hidden and a hidden one shown, so
        // the snapshot taken before is sure to differ until a redraw. A window without tabs fails
        // at at(0).
        engine::SceneObject& marker = tab.tabItems().at(0)->m_uiMarker->sceneObject();
        marker.setActive(!marker.activeSelf());
    }
    template <class Card, class List>
    static engine::Ref<Card> firstCard(const engine::Ref<List>& list) {
        // If the first entry is not a Card, the cast gives null and so does the returned
        // reference. The caller has to check it before use.
        return engine::Ref<Card>(dynamic_cast<Card*>(list->getEnumerator().at(0).get()));
    }
};

TEST_F(WindowMessagesTest, TheGoldMarkerMessageRedrawsTheTabMarkersOfEachOpenWindow) {
    // Set before any window opens, so the snapshots and the later redraws are decided by the same
    // amount of gold.
    setGold(1000000);  // enough for every marker that gold decides
    // The window and its tab are held as functions, not values, because the table is built before
    // any of the windows exists. They may be called only after open().
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<engine::Ref<UIGameWindow>()> window;
        std::function<const UIWindowTab*()> tab;
    };
    const Case cases[] = {
        {"shop", [] { ui().openShopWindow(std::make_shared<UIShopWindowCreateData>()); },
         [] { return engine::Ref<UIGameWindow>(window<UIShopWindow>(eWindow::ShopWindow)); },
         [] { return window<UIShopWindow>(eWindow::ShopWindow)->m_tab.get(); }},
        {"box menu", [] { ui().openBoxMenuWindow(data()); },
         [] { return engine::Ref<UIGameWindow>(window<UIBoxMenuWindow>(eWindow::BoxMenuWindow)); },
         [] { return window<UIBoxMenuWindow>(eWindow::BoxMenuWindow)->m_tab.get(); }},
        {"book", [] { ui().openBookWindow(data()); },
         [] { return engine::Ref<UIGameWindow>(window<UIBookWindow>(eWindow::BookWindow)); },
         [] { return window<UIBookWindow>(eWindow::BookWindow)->m_tab.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // Gives the window time to finish opening, so that the snapshot holds its settled markers.
        frames(40);
        ASSERT_TRUE(c.window());
        const UIWindowTab* tab = c.tab();
        // A fatal check ends the whole test, not just this round, so the windows further down the
        // table are then not tried.
        ASSERT_TRUE(tab);
        // The window's own first drawing serves as the expected value. With markers {true, false},
        // the flip gives {false, false}, and the message has to bring back {true, false}.
        const std::vector<bool> shown = markers(*tab);
        flipFirstMarker(*tab);
        GameMsgManager::post<MsgUIRefreshCanAcquiresMarker>();
        // No frame runs after the post, so the redraw must happen inside it. A redraw put off to
        // the next frame would fail here.
        EXPECT_EQ(markers(*tab), shown);
        // Closed before the next round, so each message meets just the window of its own case. The
        // two frames let the closing finish.
        c.window()->onCloseImmediate();
        frames(2);
    }
    // Checked apart from the markers, since an exception recorded on the way could go unnoticed
    // when the flags still come out right.
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(WindowMessagesTest, TheQuestMarkerMessageAlsoRedrawsTheOpenBooksTabs) {
    ui().openBookWindow(data());
    frames(40);
    engine::Ref<UIBookWindow> book = window<UIBookWindow>(eWindow::BookWindow);
    ASSERT_TRUE(book);
    // Same pattern as for the gold message, but with the message that concerns the book alone and
    // without setting the gold first.
    const std::vector<bool> shown = markers(*book->m_tab);
    flipFirstMarker(*book->m_tab);
    GameMsgManager::post<MsgUIRefreshBookMarker>();
    EXPECT_EQ(markers(*book->m_tab), shown);
}

TEST_F(WindowMessagesTest, TheGearMessagesRedrawTheOpenShopsLists) {
    setGold(1000000);
    ui().openShopWindow(std::make_shared<UIShopWindowCreateData>());
    frames(40);
    engine::Ref<UIShopWindow> shop = window<UIShopWindow>(eWindow::ShopWindow);
    ASSERT_TRUE(shop);
    engine::Ref<UIBoatLayoutGroupItem> boat = firstCard<UIBoatLayoutGroupItem>(shop->uiBoatLayoutGroup());
    engine::Ref<UICrewLayoutGroupItem> crew = firstCard<UICrewLayoutGroupItem>(shop->uiCrewLayoutGroup());
    // Looked up by ability and table id instead of position, because the single-item message below
    // addresses its card with this same pair.
    engine::Ref<UIOptionItemLayoutGroupItem> guard =
        shop->uiOptionItemLayoutGroup()->getItemByTableId(eAbilityType::BaitGuard, 1);
    // Must come before the table, which reads the text fields through these three references as it
    // is built.
    ASSERT_TRUE(boat && crew && guard);
    struct Case {
        const char* name;
        engine::Ref<engine::Text> text;
        std::function<void()> post;
    };
    // The guard's price label serves three cases: a message for one item, one for all items and
    // one for a single ability. Each must restore the label before the next case takes its
    // snapshot from it.
    const Case cases[] = {
        {"boat", boat->m_textPrice, [] { GameMsgManager::post<MsgUIRefreshBoat>(); }},
        {"crew", crew->m_textName, [] { GameMsgManager::post<MsgUIRefreshCrew>(); }},
        {"one option item", guard->m_textPrice,
         [] { GameMsgManager::post<MsgUIRefreshOptionItem>(eAbilityType::BaitGuard, 1); }},
        {"every option item", guard->m_textPrice, [] { GameMsgManager::post<MsgUIRefreshOptionItems>(); }},
        {"the option items of one ability", guard->m_textPrice,
         [] { GameMsgManager::post<MsgUIRefreshOptionItems>(eAbilityType::BaitGuard); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.text);
        const std::string shown = c.text->text();
        // A text that no price or name would produce, so the comparison can succeed only if the
        // label is written again.
        c.text->setText("stale");
        c.post();
        EXPECT_EQ(c.text->text(), shown);
    }
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace tidewake

/*
 * Checks how a held chest is shown, paid out and discarded through its information window. A chest
 * is first put in the user's possession and then opened by its uid; the window's handlers act on
 * that held chest. Payment therefore hangs on the chest still being held, and the tests try double
 * taps, late video replies and a chest that vanishes under the open window.
 */
#include "game/windows/chest/UIChestInfoWindow.h"

#include <gtest/gtest.h>

#include "game/windows/base/UIGoldToastWindow.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIChestInfoWindowTest : public windows_test::WindowsTest {
protected:
    // A held chest of that row (1 silver Normal, 2 gold Ads), open in the window.
    engine::Ref<UIChestInfoWindow> open(int32_t tableId, int32_t itemId, int32_t rewardCount) {
        // The same data object serves both calls, so the window is opened with the uid the chest
        // is held under; the chest has to be acquired first.
        auto data = std::make_shared<UIChestInfoWindowCreateData>();
        data->tableId = tableId;
        // An EXPECT and not an ASSERT, because GoogleTest's fatal checks work only in functions
        // that return void.
        EXPECT_TRUE(user().userChest().acquireChest(tableId, data->uid, itemId, rewardCount));
        ui().openChestInfoWindow(data);
        frames(30);
        return window<UIChestInfoWindow>(eWindow::ChestInfoWindow);
    }
    static bool shown(const engine::Component& c) { return c.sceneObject().activeSelf(); }
};

TEST_F(UIChestInfoWindowTest, GetButtonsByChestTypeAndNoAds) {
    struct Case {
        int32_t tableId;
        bool noAds, get, adsGet;
    };
    // Silver gives the plain button and gold the video button, but a user with no ads gets the
    // plain button for gold too.
    for (const Case& c : {Case{1, false, true, false}, Case{2, false, false, true}, Case{2, true, true, false}}) {
        // Tells the two gold cases apart in a failure message: 2 x 10 + 0 = 20 with ads, 2 x 10 +
        // 1 = 21 without.
        SCOPED_TRACE(c.tableId * 10 + c.noAds);
        user().userInfo().setIsNoAds(c.noAds);
        engine::Ref<UIChestInfoWindow> chest = open(c.tableId, 0, 1500);
        ASSERT_TRUE(chest);
        EXPECT_EQ(shown(*chest->m_btnGet), c.get);
        EXPECT_EQ(shown(*chest->m_btnAdsGet), c.adsGet);
        EXPECT_EQ(chest->m_textPieces->text(), "1,500");
        EXPECT_NE(chest->m_imgChestIcon->sprite(), nullptr);
        EXPECT_FALSE(chest->m_textName->text().empty());
        // Read while the window is open, since onDelete() closes it and the lookup below still
        // needs the uid.
        const int32_t uid = chest->uid();
        chest->onDelete();  // discarded, nothing granted
        settle();
        EXPECT_EQ(user().userChest().getChest(uid), nullptr);
        EXPECT_EQ(ui().windowCount(), 0);
    }
}

TEST_F(UIChestInfoWindowTest, AGoldChestPaysOnceAndIsDiscarded) {
    // Starting from zero makes the balance equal to the payout: a double payment would show as
    // 300.
    setGold(0);
    engine::Ref<UIChestInfoWindow> chest = open(1, 0, 150);
    ASSERT_TRUE(chest);
    const int32_t uid = chest->uid();
    chest->onGet();
    chest->onGet();  // the chest is gone: nothing more
    EXPECT_EQ(user().userCurrency().gold(), 150);
    EXPECT_EQ(user().userChest().getChest(uid), nullptr);
    engine::Ref<UIGoldToastWindow> toast = window<UIGoldToastWindow>(eWindow::GoldToastWindow);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->m_desc->text(), "Got Gold!");
    EXPECT_EQ(toast->m_textGold->text(), "150");
}

// Asking for the video pays nothing by itself; the 800 gold arrives with the reply.
TEST_F(UIChestInfoWindowTest, TheAdvertisementRewardPaysOnlyWhileTheWindowIsOpen) {
    setGold(0);
    engine::Ref<UIChestInfoWindow> chest = open(2, 0, 800);
    ASSERT_TRUE(chest);
    chest->onGetAds();
    EXPECT_EQ(user().userCurrency().gold(), 0);
    reward();
    EXPECT_EQ(user().userCurrency().gold(), 800);
    // Lets the window finish closing, so the second reply arrives when there is no window left to
    // pay for.
    settle();
    reward();  // a late second reply pays nothing
    EXPECT_EQ(user().userCurrency().gold(), 800);
}

TEST_F(UIChestInfoWindowTest, AnOptionItemChestShowsTheOneItemItGrants) {
    // The reward count is 0 here, yet the text must read x1: an option item chest grants one item
    // whatever its count.
    engine::Ref<UIChestInfoWindow> chest = open(1, 3, 0);
    ASSERT_TRUE(chest);
    chest->refreshByRewardType(eRewardType::OptionItem);
    EXPECT_EQ(chest->m_textPieces->text(), "x1");
    EXPECT_FALSE(chest->m_textName->text().empty());
}

// With its chest gone the window neither closes by itself nor pays; only onDelete() still closes
// it, even though there is nothing left to discard.
TEST_F(UIChestInfoWindowTest, AChestNoLongerHeldKeepsTheWindowOpenAndPaysNothing) {
    setGold(0);
    // Gone while the window still fades in, and gone after it has opened.
    for (const int32_t openFrames : {1, 30}) {
        SCOPED_TRACE(openFrames);
        // Opens the window by hand because open() runs 30 frames each time, which would skip the
        // case where it is still fading in.
        auto data = std::make_shared<UIChestInfoWindowCreateData>();
        data->tableId = 1;
        ASSERT_TRUE(user().userChest().acquireChest(1, data->uid, 0, 150));
        ui().openChestInfoWindow(data);
        frames(openFrames);
        engine::Ref<UIChestInfoWindow> chest = window<UIChestInfoWindow>(eWindow::ChestInfoWindow);
        ASSERT_TRUE(chest);
        // Removes the chest directly from the user's data, without going through the window, which
        // still has its uid.
        user().userChest().removeChest(chest->uid());
        chest->refresh();
        settle();
        ASSERT_TRUE(window(eWindow::ChestInfoWindow));
        EXPECT_TRUE(shown(*chest->m_btnGet));
        chest->onGet();
        settle();
        EXPECT_EQ(user().userCurrency().gold(), 0);
        EXPECT_TRUE(window(eWindow::ChestInfoWindow));
        EXPECT_FALSE(window(eWindow::GoldToastWindow));
        EXPECT_TRUE(exceptions().empty());
        chest->onDelete();
        settle();
        EXPECT_FALSE(window(eWindow::ChestInfoWindow));
    }
}

}  // namespace
}  // namespace tidewake

#include "game/windows/reserve/UIDailyReserveWindow.h"

#include <gtest/gtest.h>

#include "engine/text/WallClock.h"
#include "game/services/messages/MsgOpenReserveWindow.h"
#include "game/windows/base/UIGoldToastWindow.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIDailyReserveWindowTest : public windows_test::WindowsTest {
protected:
    // Each daily window is a new, numbered copy: the top of the stack.
    engine::Ref<UIDailyReserveWindow> top() const { return ui().getLastWindow<UIDailyReserveWindow>(); }
    static bool shown(const engine::Component& c) { return c.sceneObject().activeSelf(); }
    // Swaps in a whole new record, so everything except the row id is back at its default.
    static void setGift(int32_t curTableId) {
        auto data = std::make_shared<UserDailyReserveData::Data>();
        data->curTableId = curTableId;
        user().userDailyReserve().setData(data);
    }
};

TEST_F(UIDailyReserveWindowTest, TakeTodaysGiftOnceThenReserveTomorrows) {
    setGold(0);
    // Creating the temporary message is the entire request; nothing further is called on it.
    MsgOpenReserveWindow();  // first gift, never taken
    engine::Ref<UIDailyReserveWindow> gift = top();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->m_textTitle->text(), "Daily Gift");
    EXPECT_FALSE(shown(*gift->m_textDesc));
    EXPECT_FALSE(shown(*gift->m_textRewardReserve));
    EXPECT_TRUE(shown(*gift->m_btnAqcuire));
    EXPECT_FALSE(shown(*gift->m_btnReserve));
    EXPECT_EQ(gift->m_textRewardCount->text(), "200");
    frames(30);

    uiInput().click(*gift->m_btnAqcuire);
    frames(1);
    EXPECT_EQ(user().userCurrency().gold(), 200);
    EXPECT_TRUE(user().userDailyReserve().isGetReward());
    EXPECT_FALSE(gift->m_btnAqcuire->interactable());
    // Calling the handler directly bypasses the disabled button, so the handler itself has to
    // refuse: the gold stays at 200 instead of reaching 400.
    gift->onAcquire();  // the disabled second press
    EXPECT_EQ(user().userCurrency().gold(), 200);
    frames(30);
    engine::Ref<UIGoldToastWindow> toast = window<UIGoldToastWindow>(eWindow::GoldToastWindow);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->m_desc->text(), "Got Gold!");
    EXPECT_EQ(toast->m_textGold->text(), "200");
    frames(120);  // the toast closes: the reserve offer opens, showing the next gift
    // Fetched again because the offer is a different window from the gift held above.
    engine::Ref<UIDailyReserveWindow> reserve = top();
    ASSERT_TRUE(reserve);
    EXPECT_EQ(reserve->m_textTitle->text(), "Reserve Tomorrow's Gift");
    EXPECT_TRUE(shown(*reserve->m_textDesc));
    EXPECT_TRUE(shown(*reserve->m_btnReserve));
    EXPECT_FALSE(shown(*reserve->m_btnAqcuire));
    EXPECT_EQ(reserve->m_textRewardCount->text(), "300");
    frames(30);

    reserve->onReserve();
    frames(30);
    EXPECT_EQ(toastText(), "Tomorrow's gift is reserved!");
    // Reserving moves to row 2 and clears the claimed flag, which lets that gift be taken once its
    // time comes.
    EXPECT_EQ(user().userDailyReserve().curTableId(), 2);
    EXPECT_FALSE(user().userDailyReserve().isGetReward());
    settle();

    // Not before tomorrow's gift time (9:00), then the reserved gift is offered.
    engine::WallClock::setFixed(engine::WallClock::now() + engine::TimeSpan::fromHours(20));  // 8:00
    MsgOpenReserveWindow();
    EXPECT_FALSE(top());
    // Added to the clock already moved by 20 hours: 8:00 becomes 10:00, past the 9:00 limit.
    engine::WallClock::setFixed(engine::WallClock::now() + engine::TimeSpan::fromHours(2));
    MsgOpenReserveWindow();
    ASSERT_TRUE(top());
    EXPECT_TRUE(shown(*top()->m_textRewardReserve));
    EXPECT_EQ(top()->m_textRewardCount->text(), "300");
}

TEST_F(UIDailyReserveWindowTest, TheEndOfTheChainShowsNoNextGift) {
    // Row 7 has no successor, so the reserve offer must hide its icon and count without logging an
    // error.
    setGift(7);
    ui().openDailyReserveWindow(static_cast<int32_t>(UIDailyReserveWindow::eReserveType::Reserve));
    ASSERT_TRUE(top());
    EXPECT_FALSE(shown(*top()->m_imgItemIcon));
    EXPECT_FALSE(shown(*top()->m_textRewardCount));
    EXPECT_TRUE(errors().empty());
}

TEST_F(UIDailyReserveWindowTest, NothingOpensOverAnotherWindow) {
    ui().openShopWindow(data());
    // No frames run in between: the shop blocks the gift as soon as it has been asked for.
    MsgOpenReserveWindow();
    EXPECT_FALSE(top());
}

}  // namespace
}  // namespace tidewake

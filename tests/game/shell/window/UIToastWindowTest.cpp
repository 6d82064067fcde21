/*
 * Opens toasts over the window scene and steps frames to see how long they last, what they do to
 * the window beneath and what text they show. Frames are 1/60 s, so the frame counts bracket the
 * toast's life.
 */
#include "game/shell/window/UIToastWindow.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/text/Culture.h"
#include "game/shell/window/UIGoldToastWindow.h"
#include "game/shell/window/UIPackageToastWindow.h"
#include "tests/game/shell/window/WindowTestScene.h"

namespace tidewake {
namespace {

class UIToastWindowTest : public shell_test::WindowTestScene {};

TEST_F(UIToastWindowTest, AToastLastsAboutOnePointSixSecondsAlsoAtTimeScaleZero) {
    // Both passes use the same scene, so the first toast must be gone before the second pass opens
    // its own; the window count at the end of the pass checks that.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::setTimeScale(scale);
        int closed = 0;
        ui().openToastWindow("Hold is full", [&] { ++closed; });
        engine::Ref<UIToastWindow> toast = window<UIToastWindow>(eWindow::ToastWindow);
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->m_desc->text(), "Hold is full");
        frames(90);  // 1.5 s
        EXPECT_EQ(closed, 0);
        frames(12);  // 1.7 s
        EXPECT_EQ(closed, 1);
        // Two more seconds show that the close callback is not called a second time.
        frames(120);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(ui().windowCount(), 0);
    }
}

TEST_F(UIToastWindowTest, AToastDimsTheWindowBelow) {
    ui().openShopWindow(data());
    frames(20);
    ui().openToastWindow("Bought");
    frames(20);
    engine::Ref<UIGameWindow> shop = window(eWindow::ShopWindow);
    EXPECT_FLOAT_EQ(alpha(*shop), 0.05f);
    // 120 frames, or 2 s, have now passed since the toast opened. It has closed, and the shop is
    // back at full alpha.
    frames(100);
    EXPECT_FLOAT_EQ(alpha(*shop), 1.0f);
}

TEST_F(UIToastWindowTest, GoldAndPackageToasts) {
    useLanguage(eLanguage::En);
    loadTables();
    ui().openGoldToastWindow("Got gold!", 1234567);
    engine::Ref<UIGoldToastWindow> gold = window<UIGoldToastWindow>(eWindow::GoldToastWindow);
    ASSERT_TRUE(gold);
    // The number is grouped in threes for display.
    EXPECT_EQ(gold->m_textGold->text(), "1,234,567");
    EXPECT_EQ(gold->m_desc->text(), "Got gold!");
    // The starter package: no-ads, then gold (the plain amount joined to text 2005), in package order.
    ui().openPackageToastWindow(1);
    engine::Ref<UIPackageToastWindow> package = window<UIPackageToastWindow>(eWindow::PackageToastWindow);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->m_desc->text(), "Got No Ads!\nGot 20000Gold!\n");
}

}  // namespace
}  // namespace tidewake

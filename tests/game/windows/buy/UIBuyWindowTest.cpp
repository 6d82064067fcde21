/*
 * Opens the purchase question with different create data and checks which buttons it shows and who
 * closes it. A price offer shows yes and no, and an advertisement callback replaces both with its
 * own button. A callback receives the window and is responsible for closing it; without one, yes
 * closes the window itself.
 */
#include "game/windows/buy/UIBuyWindow.h"

#include <gtest/gtest.h>

#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIBuyWindowTest : public windows_test::WindowsTest {
protected:
    engine::Ref<UIBuyWindow> open(std::shared_ptr<UIBuyWindowCreateData> data) {
        ui().openBuyWindow(data);
        frames(30);
        return window<UIBuyWindow>(eWindow::BuyWindow);
    }
};

TEST_F(UIBuyWindowTest, PriceOrAdvertisementOffer) {
    int yes = 0;
    auto data = std::make_shared<UIBuyWindowCreateData>();
    data->price = 12000;
    data->desc = "Another slot?";
    data->yesCallback = [&](engine::Ref<UIBuyWindow> w) {
        ++yes;
        // The window does not close on its own after calling back, so this line is what empties
        // the stack below.
        if (w) w->onClose();
    };
    engine::Ref<UIBuyWindow> buy = open(data);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->m_price->text(), "12,000");
    EXPECT_EQ(buy->m_desc->text(), "Another slot?");
    EXPECT_FALSE(buy->m_btnAds->sceneObject().activeSelf());
    EXPECT_TRUE(buy->m_btnYes->sceneObject().activeSelf());
    EXPECT_TRUE(buy->m_btnNo->sceneObject().activeSelf());
    // A click sent through the UI input, so it also proves that the button can be reached and is
    // wired to the callback.
    uiInput().click(*buy->m_btnYes);
    frames(1);
    EXPECT_EQ(yes, 1);
    settle();
    EXPECT_EQ(ui().windowCount(), 0);

    // With an advertisement callback: "0" and only its button, whatever the price.
    int ads = 0;
    auto free = std::make_shared<UIBuyWindowCreateData>();
    free->price = 500;
    free->adsCallback = [&](engine::Ref<UIBuyWindow>) { ++ads; };
    buy = open(free);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->m_price->text(), "0");
    EXPECT_TRUE(buy->m_btnAds->sceneObject().activeSelf());
    EXPECT_FALSE(buy->m_btnYes->sceneObject().activeSelf());
    EXPECT_FALSE(buy->m_btnNo->sceneObject().activeSelf());
    buy->onAds();
    EXPECT_EQ(ads, 1);
    // The callback decides about closing: the window stays.
    settle();
    EXPECT_TRUE(window<UIBuyWindow>(eWindow::BuyWindow));
}

TEST_F(UIBuyWindowTest, WithoutACallbackYesOnlyCloses) {
    // The default record has no callback, so onYes has nobody to leave the closing to.
    engine::Ref<UIBuyWindow> buy = open(std::make_shared<UIBuyWindowCreateData>());
    ASSERT_TRUE(buy);
    buy->onYes();
    settle();
    EXPECT_EQ(ui().windowCount(), 0);
}

}  // namespace
}  // namespace tidewake

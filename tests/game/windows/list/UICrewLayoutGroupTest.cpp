#include "game/windows/list/UICrewLayoutGroup.h"

#include <gtest/gtest.h>

#include "content/windows/GearListBuild.h"
#include "game/windows/shop/UINotEnoughGoldWindow.h"
#include "game/windows/list/UICrewLayoutGroupItem.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UICrewLayoutGroupTest : public windows_test::WindowsTest {
protected:
    // The base setup has to run first, because the next line looks up the RootCanvas object in the
    // scene.
    void SetUp() override {
        WindowsTest::SetUp();
        list = content::makeCrewList(engine::World::findWithTag("RootCanvas"), {640.0f, 900.0f});
        list->initialize(std::make_shared<UILayoutGroupCreateData>());
    }
    // Fetches the card from the list on each call; an entry of another type would come back as an
    // empty reference.
    engine::Ref<UICrewLayoutGroupItem> card(int index) const {
        return engine::Ref<UICrewLayoutGroupItem>(
            dynamic_cast<UICrewLayoutGroupItem*>(list->getEnumerator().at(index).get()));
    }
    engine::Ref<UICrewLayoutGroup> list;
};

TEST_F(UICrewLayoutGroupTest, TheRateShowsOnlyAboveZero) {
    ASSERT_EQ(list->itemCount(), 4);
    // The first crew member has no bonus, so both the text and its background stay hidden. The
    // fourth has 0.2, shown as 0.2 x 100 = 20 percent.
    EXPECT_EQ(card(0)->m_textRate->text(), "");
    EXPECT_FALSE(card(0)->m_imgRateBg->sceneObject().activeSelf());
    EXPECT_EQ(card(3)->m_textRate->text(), "Sale bonus +20%");  // rate 0.2
    EXPECT_TRUE(card(3)->m_imgRateBg->sceneObject().activeSelf());
    EXPECT_EQ(card(1)->m_textPrice->text(), "2,500");
    EXPECT_NE(card(1)->m_imgCrewIcon->sprite(), nullptr);
    EXPECT_TRUE(card(0)->m_equippedPanel->activeSelf());
    EXPECT_EQ(card(0)->m_imgRateBg->color(), card(0)->m_colorEquippedRateBg);
    EXPECT_TRUE(card(1)->m_objLockImage->activeSelf());
}

TEST_F(UICrewLayoutGroupTest, BuyingAndEquippingWhateverTheHoldHolds) {
    // One gold below the price of 2,500 must be refused with 1 missing; the exact price further
    // down must pass.
    setGold(2499);
    card(1)->onBuy();
    engine::Ref<UINotEnoughGoldWindow> offer = window<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->m_textDesc->text(), "You need 1 more gold.\nVisit the shop for more gold?");
    offer->onClose();
    settle();
    setGold(2500);
    card(1)->onBuy();
    EXPECT_EQ(user().userCurrency().gold(), 0);
    EXPECT_EQ(toastText(), "Got a new angler!");
    // The card redrew through the refresh message only when a shop is open; here it is redrawn
    // by hand.
    card(1)->refresh();
    EXPECT_TRUE(card(1)->m_btnEquip->sceneObject().activeSelf());
    settle();
    setGold(9000);
    card(1)->onBuy();  // owned: refused
    EXPECT_EQ(user().userCurrency().gold(), 9000);

    // A fish on board blocks a change of boat, so it is added here to show that it does not block
    // a change of crew.
    user().userCarry().addFish(1);
    card(1)->onEquip();
    EXPECT_EQ(user().userCrew().equipId(), 2);
}

}  // namespace
}  // namespace tidewake

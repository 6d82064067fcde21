/*
 * Drives the hold window through selling, sending fish to the aquarium and reacting to hold
 * messages. Each test fills the user's hold, opens the window, calls its button handlers directly
 * and compares its texts, panels and cards with the user's data. The handlers change that data at
 * once, while panels and cards finish moving some frames later, so the tests run frames before
 * they check the layout.
 */
#include "game/windows/carry/UICarryWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRemoveAllCarryFish.h"
#include "game/windows/fish/FishPrice.h"
#include "game/windows/fish/UIFishLayoutGroup.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"
#include "game/data/enums/eString.h"
#include "game/data/text/StringHelper.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

using Kind = UIFishLayoutGroupItem::ItemType;

class UICarryWindowTest : public windows_test::WindowsTest {
protected:
    // Runs the fade before returning, so the handlers are called on a window that has finished
    // opening.
    engine::Ref<UICarryWindow> open() {
        ui().openCarryWindow(data());
        engine::Ref<UICarryWindow> carry = window<UICarryWindow>(eWindow::CarryWindow);
        fade();
        return carry;
    }
    // Returns the cards in list order as plain pointers that own nothing. Call it again after
    // frames in which a card may have left the list, instead of keeping an old result.
    static std::vector<UIFishLayoutGroupItem*> cards(const UICarryWindow& w) {
        std::vector<UIFishLayoutGroupItem*> out;
        for (const auto& item : w.m_uiFishLayoutGroup->getEnumerator())
            out.push_back(dynamic_cast<UIFishLayoutGroupItem*>(item.get()));
        return out;
    }
};

// The bonus is cut to whole gold: 12 + 15 = 27, and 27 x 0.2 = 5.4 shows as +5, so the sale pays
// 32.
TEST_F(UICarryWindowTest, TheHoldIsListedAndSoldWithTheCrewBonus) {
    user().userCrew().equip(4);  // gold bonus rate 0.2
    for (int32_t fish : {1, 2}) user().userCarry().addFish(fish);  // 12 + 15 gold
    const int64_t gold = user().userCurrency().gold();
    engine::Ref<UICarryWindow> carry = open();
    ASSERT_TRUE(carry);
    std::vector<UIFishLayoutGroupItem*> shown = cards(*carry);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->tableId(), 1);
    EXPECT_EQ(shown[0]->itemType(), Kind::Fishnet);
    EXPECT_EQ(shown[0]->sceneObject().tag(), "TutorialFishnet2");
    EXPECT_EQ(carry->m_textPrice->text(), "27");
    EXPECT_EQ(carry->m_textBonusPrice->text(), "+5");
    const std::string gauge = "2/" + std::to_string(user().userStatus().maxCarry());
    EXPECT_EQ(carry->m_textCarryGauge->text(), gauge);
    EXPECT_FALSE(carry->m_textEmpty->sceneObject().activeSelf());

    // Forgets the writes made while the hold was filled, so the saved() checks below can only be
    // met by the sale itself.
    clearWrites();
    carry->onSell();
    EXPECT_EQ(user().userCurrency().gold(), gold + FishPrice::saleGold(27, 0.2f));
    // The literal 32 pins the amount, since the line above would follow any change in FishPrice.
    EXPECT_EQ(user().userCurrency().gold(), gold + 32);
    EXPECT_EQ(user().userCarry().count(), 0);
    EXPECT_TRUE(saved("Currency"));
    EXPECT_TRUE(saved("Carry"));
    EXPECT_EQ(carry->m_uiFishLayoutGroup->itemCount(), 0);
    EXPECT_TRUE(carry->m_textEmpty->sceneObject().activeSelf());
    EXPECT_EQ(carry->m_textCarryGauge->text(), "0/" + std::to_string(user().userStatus().maxCarry()));
    // An empty hold sells nothing and asks no video.
    clearWrites();
    carry->onSell();
    carry->onAdsSell();
    EXPECT_FALSE(saved("Currency"));
    EXPECT_EQ(videosAsked(), 0);
}

// The fish moves to the aquarium on the first tap, but its card stays listed until its slide has
// ended. That gap is what makes a second tap possible.
TEST_F(UICarryWindowTest, SendModeSendsAFishToTheAquariumOnce) {
    for (int32_t fish : {3, 4}) user().userCarry().addFish(fish);
    engine::Ref<UICarryWindow> carry = open();
    carry->onSendAquarium();
    frames(20);
    EXPECT_TRUE(carry->m_objSendPanel->activeSelf());
    EXPECT_FALSE(carry->m_objSellPanel->activeSelf());
    for (UIFishLayoutGroupItem* card : cards(*carry)) EXPECT_EQ(card->itemType(), Kind::SendAquarium);
    const int32_t before = user().userAquarium().getFishcount(1);
    clearWrites();
    UIFishLayoutGroupItem* first = cards(*carry)[0];
    first->onClick();
    first->onClick();  // its button is off now: sent once
    EXPECT_EQ(user().userAquarium().getFishcount(1), before + 1);
    ASSERT_EQ(user().userCarry().count(), 1);
    // Fish 3 was on the first card, so fish 4 must be the one left in the hold.
    EXPECT_EQ(user().userCarry().getEnumerator()[0]->fishTableId, 4);
    EXPECT_TRUE(saved("Carry"));
    EXPECT_TRUE(saved("Aquarium"));
    EXPECT_EQ(carry->m_textSendCarryGauge->text(), "1/" + std::to_string(user().userStatus().maxCarry()));
    frames(20);  // the card slides up and leaves its list
    ASSERT_EQ(carry->m_uiFishLayoutGroup->itemCount(), 1);
    // Cancelling turns the remaining card back to its Fishnet kind at once; the sell panel is
    // checked only after the frames that switch the panels.
    carry->onCancel();
    EXPECT_EQ(cards(*carry)[0]->itemType(), Kind::Fishnet);
    frames(20);
    EXPECT_TRUE(carry->m_objSellPanel->activeSelf());
}

TEST_F(UICarryWindowTest, AFullAquariumKeepsTheFishAndAnEmptyHoldSendsNothing) {
    engine::Ref<UICarryWindow> carry = open();
    carry->onSendAquarium();
    EXPECT_EQ(toastText(), StringHelper::get(eString::FishnetEmpty));
    carry->onCloseImmediate();
    // Gives the first toast time to go away, so the toast text read further down comes from the
    // full aquarium and not from the empty hold.
    frames(120);

    while (user().userAquarium().canAddFish(1, 1)) user().userAquarium().addFish(1, 1);
    user().userCarry().addFish(5);
    carry = open();
    carry->onSendAquarium();
    cards(*carry)[0]->onClick();
    EXPECT_EQ(toastText(), StringHelper::get(eString::AquariumFull));
    EXPECT_EQ(user().userCarry().count(), 1);
}

// Both messages are handled during the call that posts them: the price and the empty list are
// checked with no frame in between.
TEST_F(UICarryWindowTest, HoldMessagesRefreshAndEmptyTheOpenWindow) {
    engine::Ref<UICarryWindow> carry = open();
    user().userCarry().addFish(6);  // posts MsgUIRefreshCarry
    EXPECT_EQ(carry->m_textPrice->text(), "55");
    EXPECT_FALSE(carry->m_textEmpty->sceneObject().activeSelf());
    user().userCarry().addFish(7);
    // Opening the window again builds its list from the hold, which by now has fish 6 and 7,
    // giving the message below two cards to remove.
    carry->onCloseImmediate();
    frames(1);
    carry = open();
    ASSERT_EQ(carry->m_uiFishLayoutGroup->itemCount(), 2);
    GameMsgManager::post<MsgUIRemoveAllCarryFish>();
    EXPECT_EQ(carry->m_uiFishLayoutGroup->itemCount(), 0);
}

}  // namespace
}  // namespace tidewake

/*
 * Fills aquarium 1, initialises the HUD and checks the list item that stands for each slot: its
 * stars, gauge, dimming and sale. The aquarium is filled first, because initialising builds the
 * items from its slots. A sale runs from a tap on the item through the sell window's yes to the
 * payment, then a short animation and a rebuild of the list. Items are looked up by position, so
 * after a sale the same index gives the item of another fish.
 */
#include "game/windows/aquarium/UIAquariumFishLayoutGroupItem.h"

#include <gtest/gtest.h>

#include "game/windows/aquarium/UIAquariumFishLayoutGroup.h"
#include "game/windows/fish/UISellWindow.h"
#include "tests/game/windows/aquarium/AquariumHudFixture.h"

namespace aquarium_test {
namespace {

using tidewake::eScheduler;
using tidewake::eSizeType;
using tidewake::FishTable;

class UIAquariumFishLayoutGroupItemTest : public AquariumHudFixture {
protected:
    static int shownStars(const tidewake::UIAquariumFishLayoutGroupItem& slot) {
        int shown = 0;
        for (const auto& star : slot.m_imgStars) shown += star->sceneObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // Looks the window up at each call, so the result is empty while no sell window is open and
    // must be tested before use.
    engine::Ref<tidewake::UISellWindow> sellWindow() { return window<tidewake::UISellWindow>(tidewake::eWindow::SellWindow); }
};

TEST_F(UIAquariumFishLayoutGroupItemTest, OneItemPerSlotWithStarsBySizeAndEmptySlotsBare) {
    const FishTable& fish = *tidewake::GameTableManager::instance().getTable<FishTable>(tidewake::eTable::Fish);
    aquarium().addSlot(1);
    aquarium().addSlot(1);
    // One fish of each size goes in, in ascending order, and they fill slots 1 to 4. The slot id
    // can then serve as the expected number of stars below.
    for (eSizeType size : {eSizeType::Small, eSizeType::Large, eSizeType::Big, eSizeType::Huge}) {
        const FishTable::RowList* rows = fish.getRowsBySizeType(size);
        ASSERT_TRUE(rows && !rows->empty());
        aquarium().addFish(1, rows->front()->id());
    }
    aquarium().addSlot(1);  // slot 5 bought and empty
    hud->initialize();

    const auto& slots = aquarium().getSlotEnumerator(1);
    // Asserted because item() indexes the list by slot id and needs one item for each slot.
    ASSERT_EQ(list().itemCount(), static_cast<int32_t>(slots.size()));
    for (const auto& [slotId, slot] : slots) {
        // Slots that are not acquired have an item too, but it is inactive.
        EXPECT_EQ(item(slotId).sceneObject().activeSelf(), slot.isAquired) << "slot " << slotId;
        EXPECT_EQ(item(slotId).slotId(), slotId);
    }
    for (int32_t slotId = 1; slotId <= 4; ++slotId) {
        EXPECT_EQ(shownStars(item(slotId)), slotId) << "size class " << slotId;
        EXPECT_TRUE(item(slotId).m_fishIcon->sceneObject().activeSelf());
        EXPECT_TRUE(item(slotId).m_fishIcon->sprite());
        EXPECT_TRUE(item(slotId).m_imgGaugeBg->sceneObject().activeSelf());
    }
    tidewake::UIAquariumFishLayoutGroupItem& empty = item(5);
    EXPECT_EQ(shownStars(empty), 0);
    EXPECT_FALSE(empty.m_fishIcon->sceneObject().activeSelf());
    EXPECT_FALSE(empty.m_fishIcon->sprite());
    EXPECT_FALSE(empty.m_imgGaugeBg->sceneObject().activeSelf());
    // A tap on an empty slot offers nothing.
    empty.onClick();
    frames(2);
    EXPECT_FALSE(sellWindow());
}

TEST_F(UIAquariumFishLayoutGroupItemTest, TheGaugeEmptiesWithTheEndTimerAndAnEndedFishShowsDimmed) {
    aquarium().addFish(1, kBigFish);
    hud->initialize();
    EXPECT_NEAR(item(1).m_imgGauge->fillAmount(), 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(alpha(item(1).m_rectPanel), 1.0f);
    // 30 s of the fish's 60 s, so the gauge stands at one half.
    seconds(kBigFishTime / 2.0f);
    EXPECT_NEAR(item(1).m_imgGauge->fillAmount(), 0.5f, 0.02f);
    // 61 s in all, one second past the end. The item then no longer holds its timer.
    seconds(kBigFishTime / 2.0f + 1.0f);
    EXPECT_FLOAT_EQ(item(1).m_imgGauge->fillAmount(), 0.0f);
    EXPECT_EQ(item(1).scheduleWork(), nullptr);

    // Rebuilt after the end (the fish-refresh message does this in the scene): empty and dimmed.
    list().refresh();
    EXPECT_FLOAT_EQ(item(1).m_imgGauge->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(alpha(item(1).m_rectPanel), tidewake::UIAquariumFishLayoutGroupItem::kEndedAlpha);
    EXPECT_EQ(shownStars(item(1)), 3) << "the fish stays in its slot";
}

TEST_F(UIAquariumFishLayoutGroupItemTest, SellingPaysPricePlusCrewBonusOnceAndTheListCloses) {
    user().userCrew().equip(kBonusCrew);
    setGold(0);
    aquarium().addFish(1, kBigFish);
    // The second fish takes slot 2. It shows later that the slots close up after the sale.
    aquarium().addFish(1, 1);
    hud->initialize();
    // Holds this very item. It tests false once the item is destroyed, whereas item(1) would by
    // then return the rebuilt one.
    engine::Ref<tidewake::UIAquariumFishLayoutGroupItem> sold(&item(1));
    sold->onClick();
    fade();
    ASSERT_TRUE(sellWindow());
    EXPECT_EQ(sellWindow()->tableId(), kBigFish);
    sellWindow()->onYes();
    // The gold is paid and the fish removed within a frame of the answer, not at the end of the
    // animation.
    frames(1);
    EXPECT_EQ(user().userCurrency().gold(), 115) << "100 + 0.15 x 100";
    EXPECT_EQ(aquarium().getFishcount(1), 1);
    EXPECT_EQ(aquarium().getSlotEnumerator(1).at(1).fishId, 1) << "the other fish moved up";
    // The fading item can no longer be pressed and has given up its slot id, which now belongs to
    // the fish that moved up.
    EXPECT_FALSE(sold->sceneObject().getComponent<engine::Button>()->interactable());
    EXPECT_EQ(sold->slotId(), 0);

    // 0.25 s on unscaled time: faded and risen, then the list is rebuilt without the item.
    const float y = sold->m_rectPanel->anchoredPosition().y;
    // About 7 frames since the answer, or 0.12 s of the 0.25 s, so both the fade and the rise are
    // near their midpoint.
    frames(6);
    EXPECT_NEAR(alpha(sold->m_rectPanel), 0.5f, 0.1f);
    EXPECT_NEAR(sold->m_rectPanel->anchoredPosition().y, y + 20.0f, 4.0f);
    settle();
    EXPECT_FALSE(sold);
    ASSERT_EQ(list().itemCount(), static_cast<int32_t>(aquarium().getSlotEnumerator(1).size()));
    EXPECT_EQ(item(1).aquariumSlot()->fishId, 1);
    EXPECT_EQ(item(2).aquariumSlot()->fishId, 0);
    // The end of the animation and the rebuild have added no second payment.
    EXPECT_EQ(user().userCurrency().gold(), 115);
}

TEST_F(UIAquariumFishLayoutGroupItemTest, AFishGoneFromItsSlotBeforeTheAnswerIsNotPaidFor) {
    setGold(0);
    aquarium().addFish(1, kBigFish);
    hud->initialize();
    item(1).onClick();
    fade();
    ASSERT_TRUE(sellWindow());
    // The slot changed under the open window (the fish went, another came in its place).
    aquarium().removeFish(1, 1);
    aquarium().addFish(1, 1);
    // The window was opened for the big fish, but slot 1 now holds fish 1. The sale has to compare
    // the two, or it would remove the wrong fish and pay for one that is gone.
    sellWindow()->onYes();
    settle();
    EXPECT_EQ(user().userCurrency().gold(), 0);
    EXPECT_EQ(aquarium().getFishcount(1), 1) << "the newcomer stays";
    EXPECT_TRUE(log().contains("is no longer in slot"));
}

}  // namespace
}  // namespace aquarium_test

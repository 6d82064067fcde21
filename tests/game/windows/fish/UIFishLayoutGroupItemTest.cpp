/*
 * Checks the fish card by itself, outside the windows that list it: its look for each kind of
 * list, its stars and what a tap opens. Each card is made from the shared template and initialized
 * from a data object, and the look follows from its kind, the user's fish book and quests, and the
 * forced icon flag.
 */
#include "game/windows/fish/UIFishLayoutGroupItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/windows/FishCardBuild.h"
#include "engine/resources/Templates.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/QuestTable.h"
#include "game/windows/fish/UIFishInfoWindow.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

using Kind = UIFishLayoutGroupItem::ItemType;

class UIFishLayoutGroupItemTest : public windows_test::WindowsTest {
protected:
    // Follows the order a card needs: the template is instantiated, its component fetched, and
    // only then initialized with data, which sets the marks, alpha and colours checked below.
    engine::Ref<UIFishLayoutGroupItem> card(int32_t fishId, Kind kind, bool forceActive, eQuestSlot slot = eQuestSlot::Normal) {
        engine::Ref<engine::SceneObject> object = engine::instantiate(std::string_view(content::kFishCardPath));
        engine::Ref<UIFishLayoutGroupItem> item = object->getComponent<UIFishLayoutGroupItem>();
        auto data = std::make_shared<UIFishLayoutGroupItemCreateData>();
        data->tableId = fishId;
        data->itemType = kind;
        data->forceActiveIcon = forceActive;
        data->eQuestSlot = slot;
        item->initialize(data);
        return item;
    }
};

TEST_F(UIFishLayoutGroupItemTest, EachKindShowsItsMarksAlphaAndIconColour) {
    // Fish 1 is in the fish book and credited to the first quest; fish 2 is neither.
    user().userCatalog().addFish(1);
    user().userQuest().addFishId(1);
    // The quest rows below rely on fish 1 being credited, so the test stops here if the first
    // quest did not take it.
    ASSERT_TRUE(user().userQuest().containFishId(eQuestSlot::Normal, 1));
    struct Case {
        Kind kind;
        int32_t fishId;
        bool forceActive;
        bool check;
        bool arrow;
        float alpha;
        bool whiteIcon;
    };
    // Fish 2 shows the difference between kinds: in the hold it is black at alpha 0.5, in a bait
    // tip the forced icon makes it white at full alpha, and in a quest it stays white but drops to
    // 0.3.
    const Case cases[] = {
        {Kind::None, 1, false, false, false, 1.0f, true},
        {Kind::None, 2, true, false, false, 1.0f, true},  // a bait tip shows an uncaught fish
        {Kind::Fishnet, 2, false, false, false, 0.5f, false},
        {Kind::Fishnet, 1, false, false, false, 1.0f, true},
        {Kind::SendAquarium, 1, false, false, true, 1.0f, true},
        {Kind::Quest, 1, true, true, false, 1.0f, true},
        {Kind::Quest, 2, true, true, false, 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " fish " << c.fishId);
        engine::Ref<UIFishLayoutGroupItem> item = card(c.fishId, c.kind, c.forceActive);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->m_imgCheckMark->sceneObject().activeSelf(), c.check);
        EXPECT_EQ(item->m_sendTriangle->activeSelf(), c.arrow);
        // The alpha of a SendAquarium card is left out of the comparison.
        if (c.kind != Kind::SendAquarium) {
            EXPECT_FLOAT_EQ(item->m_canvasGroupPanel->alpha(), c.alpha);
        }
        EXPECT_EQ(item->m_fishIcon->color(), c.whiteIcon ? engine::Color::white() : engine::Color::black());
        if (c.kind == Kind::Quest) {
            // Quest cards show the check mark whether or not the fish is credited; only its colour
            // tells the two apart.
            EXPECT_EQ(item->m_imgCheckMark->color(), c.fishId == 1 ? item->m_activeMarkColor : item->m_deactiveMarkColor);
        }
    }
    // Stars follow the fish's size class: fish 22 is Huge.
    engine::Ref<UIFishLayoutGroupItem> huge = card(22, Kind::None, true);
    engine::Ref<UIFishLayoutGroupItem> small = card(1, Kind::None, true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(huge->m_imgStars[i]->sceneObject().activeSelf());
        // Fish 1 lights only the first star (i = 0), while the Huge fish lights all four.
        EXPECT_EQ(small->m_imgStars[i]->sceneObject().activeSelf(), i < 1);
    }
    EXPECT_TRUE(huge->m_fishIcon->sprite());
    // Covers every card made in this test, so an error logged while building any of them fails it
    // here.
    EXPECT_TRUE(errors().empty());
}

TEST_F(UIFishLayoutGroupItemTest, ATapOpensTheFishInformationWindowOfItsKind) {
    engine::Ref<UIFishLayoutGroupItem> tip = card(3, Kind::None, true);
    // With clicks off the tap must be ignored; the check that no window opened comes before clicks
    // are turned on, or the second tap would hide a failure.
    tip->setCanClick(false);
    tip->onClick();
    EXPECT_FALSE(ui().isOpenedByPath(std::string(eWindow::FishInfoWindow)));
    tip->setCanClick(true);
    tip->onClick();
    auto info = window<UIFishInfoWindow>(eWindow::FishInfoWindow);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->tableId(), 3);
    EXPECT_TRUE(info->m_textDesc->sceneObject().activeSelf());
    // A card of kind None leads to a window that only informs: the description is shown, and the
    // button that sends the fish to the aquarium is not.
    EXPECT_FALSE(info->m_btnSendAquarium->sceneObject().activeSelf());
    EXPECT_EQ(info->m_textPrice->text(), "18");
}

}  // namespace
}  // namespace tidewake

/*
 * Checks the quest, catalogue and map tabs of the book window. Each test writes the user's state
 * first, opens the book on one tab and reads the cards from that tab's layout group. Card handlers
 * are called directly, and a video's reward is a separate step, so the state can be changed
 * between the request and the reward.
 */
#include "game/windows/book/UIBookWindow.h"

#include <gtest/gtest.h>

#include "game/data/records/UserMapData.h"
#include "game/data/records/UserQuestData.h"
#include "game/windows/base/UIMessageWindow.h"
#include "game/windows/book/UIMapLayoutGroupItem.h"
#include "game/windows/book/UIQuestLayoutGroupItem.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIBookWindowTest : public windows_test::WindowsTest {
protected:
    // Quests of both slots with their credited fish.
    static void setQuests(int32_t normalId, std::vector<int32_t> normalFish, int32_t hardId,
                          std::vector<int32_t> hardFish) {
        // Replaces the quests of both slots together. Normal goes in first and Hard second, the
        // order in which the tests read their cards, 0 and 1.
        auto data = std::make_shared<UserQuestData::Data>();
        data->quests.push_back({normalId, eQuestSlot::Normal, std::move(normalFish)});
        data->quests.push_back({hardId, eQuestSlot::Hard, std::move(hardFish)});
        user().userQuest().setData(data);
    }
    engine::Ref<UIBookWindow> open(eBookTab tab = eBookTab::Quest) {
        auto data = std::make_shared<UIBookWindowCreateData>();
        data->tabId = static_cast<int32_t>(tab);
        ui().openBookWindow(data);
        // Lets the fade-in end, since a close during it would be ignored.
        frames(40);
        return window<UIBookWindow>(eWindow::BookWindow);
    }
    template <class T, class L>
    static engine::Ref<T> item(const engine::Ref<L>& list, int index) {
        // A card of another type gives an empty reference, because the cast yields null.
        return engine::Ref<T>(dynamic_cast<T*>(list->getEnumerator().at(static_cast<size_t>(index)).get()));
    }
    // The one action the card offers.
    static std::string action(const UIQuestLayoutGroupItem& c) {
        // The names are joined instead of stopping at the first match, so two buttons shown
        // together give "skipcomplete" and fail the comparison.
        std::string out;
        if (c.m_btnSkip->sceneObject().activeSelf()) out += "skip";
        if (c.m_btnComplete->sceneObject().activeSelf()) out += "complete";
        if (c.m_btnGetReward->sceneObject().activeSelf()) out += "reward";
        return out;
    }
};

TEST_F(UIBookWindowTest, TheQuestCardsActionTable) {
    // Quest 1 (Normal: fish 1, 2, 3), quest 4 (Hard: fish 5, 6, 7).
    struct Case {
        // The fish already credited to each slot, followed by the action its card must offer.
        std::vector<int32_t> normal;
        std::vector<int32_t> hard;
        const char* normalAction;
        const char* hardAction;
    };
    const Case cases[] = {
        {{1}, {}, "skip", "skip"},                    // two left; Hard skips until done
        {{1, 2}, {5, 6}, "complete", "skip"},         // one left
        {{1, 2, 3}, {5, 6, 7}, "reward", "reward"},  // all caught
    };
    for (const Case& c : cases) {
        setQuests(1, c.normal, 4, c.hard);
        engine::Ref<UIBookWindow> book = open();
        ASSERT_TRUE(book);
        ASSERT_EQ(book->uiQuestLayoutGroup()->itemCount(), 2);
        EXPECT_EQ(action(*item<UIQuestLayoutGroupItem>(book->uiQuestLayoutGroup(), 0)), c.normalAction);
        EXPECT_EQ(action(*item<UIQuestLayoutGroupItem>(book->uiQuestLayoutGroup(), 1)), c.hardAction);
        // The book is closed and settled between cases, so the next one reads cards drawn from the
        // new quests and not from the old.
        book->onClose();
        settle();
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(UIBookWindowTest, NoAdsHidesTheVideoMarksAndCentresTheLabels) {
    // Set before the book opens, because the card is read just as it was drawn at opening.
    user().userInfo().setIsNoAds(true);
    setQuests(1, {1}, 4, {});
    auto card = item<UIQuestLayoutGroupItem>(open()->uiQuestLayoutGroup(), 0);
    // With one of three fish caught the card offers a skip, yet the mark and the label of the
    // complete button must be adjusted as well.
    EXPECT_FALSE(card->m_objAdsSkipIcon->activeSelf());
    EXPECT_FALSE(card->m_objAdsCompleteIcon->activeSelf());
    EXPECT_EQ(card->m_rectSkipText->anchoredPosition().x, 0.0f);
    EXPECT_EQ(card->m_rectCompleteText->anchoredPosition().x, 0.0f);
}

TEST_F(UIBookWindowTest, ClaimingPaysOnceAndDrawsANewQuest) {
    setQuests(1, {1, 2, 3}, 4, {});
    // Starting from no gold, the final 150 is the pay of one claim; a second payment would raise
    // it.
    setGold(0);
    engine::Ref<UIBookWindow> book = open();
    auto card = item<UIQuestLayoutGroupItem>(book->uiQuestLayoutGroup(), 0);
    // Raised by hand so that the claim has a flag to clear for the new quest.
    user().userQuest().setIsShowedToast(true);
    card->onGetReward();
    card->onGetReward();  // the new quest is not completed
    EXPECT_EQ(user().userCurrency().gold(), 150);
    EXPECT_FALSE(user().userQuest().isCompleted(eQuestSlot::Normal));
    EXPECT_FALSE(user().userQuest().isShowedToast());
    // The same card object is read again: it must have been redrawn for the new quest, and its row
    // must match the quest now in the slot.
    EXPECT_EQ(action(*card), "skip");
    EXPECT_EQ(card->questRow()->id(), user().userQuest().getQuestId(eQuestSlot::Normal));
}

TEST_F(UIBookWindowTest, TheQuestCardsFishCardsFollowTheCreditsAndTheNextQuest) {
    setQuests(1, {2}, 4, {});
    engine::Ref<UIBookWindow> book = open();
    auto card = item<UIQuestLayoutGroupItem>(book->uiQuestLayoutGroup(), 0);
    // Fish id and panel alpha of each fish card, in order.
    auto fishCards = [&] {
        std::vector<std::pair<int32_t, float>> out;
        for (const auto& c : card->m_uiFishLayoutGroup->getEnumerator()) {
            auto* fish = dynamic_cast<UIFishLayoutGroupItem*>(c.get());
            // Leaving out a card of another type makes the result shorter, so the comparison with
            // three pairs fails.
            if (!fish) continue;
            EXPECT_EQ(fish->itemType(), UIFishLayoutGroupItem::ItemType::Quest);
            out.emplace_back(fish->tableId(), fish->m_canvasGroupPanel->alpha());
        }
        return out;
    };
    using Cards = std::vector<std::pair<int32_t, float>>;
    // The pairs are compared exactly: alpha must be precisely 0.3 for a missing fish and 1 for a
    // credited one.
    EXPECT_EQ(fishCards(), (Cards{{1, 0.3f}, {2, 1.0f}, {3, 0.3f}}));  // only fish 2 credited
    // A replaced quest takes the same three cards with its own fish, none credited yet.
    card->completeQuest();
    const int32_t next = user().userQuest().getQuestId(eQuestSlot::Normal);
    // The test does not fix which quest comes next, so the expected fish are read from the card's
    // row after its id has been matched to the slot.
    const std::vector<int32_t> nextFish = card->questRow()->getFishList();
    ASSERT_EQ(card->questRow()->id(), next);
    // Stops the test here if the size differs, because the next check indexes three elements.
    ASSERT_EQ(nextFish.size(), 3u);
    EXPECT_EQ(fishCards(), (Cards{{nextFish[0], 0.3f}, {nextFish[1], 0.3f}, {nextFish[2], 0.3f}}));
    EXPECT_TRUE(errors().empty());
}

TEST_F(UIBookWindowTest, AVideoSkipReplacesOnlyTheQuestItWasAskedFor) {
    setQuests(1, {1}, 4, {});
    setGold(0);
    engine::Ref<UIBookWindow> book = open();
    auto hard = item<UIQuestLayoutGroupItem>(book->uiQuestLayoutGroup(), 1);
    // The request is made for quest 4. The slot then changes to quest 5, so the reward belongs to
    // a quest that is no longer there and must leave 5 in place.
    hard->onAdSkip();
    // Meanwhile the slot got another quest.
    setQuests(1, {1}, 5, {});
    const int32_t newer = 5;
    reward();
    EXPECT_EQ(user().userQuest().getQuestId(eQuestSlot::Hard), newer);
    EXPECT_EQ(toastText(), "");
    // Asked for the current quest: replaced once, with the toast, and no gold.
    hard->refreshByData(eQuestSlot::Hard);
    hard->onAdSkip();
    reward();
    EXPECT_EQ(toastText(), "A new quest has arrived!");
    EXPECT_EQ(user().userCurrency().gold(), 0);
    // A reward with nothing pending changes nothing.
    const int32_t after = user().userQuest().getQuestId(eQuestSlot::Hard);
    // The previous reward used up the request, so another one must not replace the quest again.
    reward();
    EXPECT_EQ(user().userQuest().getQuestId(eQuestSlot::Hard), after);
}

TEST_F(UIBookWindowTest, TheCatalogueCount) {
    // Two different fish give the 2 in "2/...". The total comes from the catalogue itself, so the
    // test holds when the number of fish changes.
    user().userCatalog().addFish(1);
    user().userCatalog().addFish(2);
    engine::Ref<UIBookWindow> book = open(eBookTab::Category);
    EXPECT_EQ(book->m_tab->selectTabItemId(), 1);
    EXPECT_EQ(book->uiCatalogLayoutGroup()->m_textCatalogCount->text(),
              "2/" + std::to_string(user().userCatalog().maxCount()));
    // There is a card for each fish of the catalogue, caught or not, so the count is the maximum
    // and not 2.
    EXPECT_EQ(book->uiCatalogLayoutGroup()->itemCount(), user().userCatalog().maxCount());
    EXPECT_TRUE(errors().empty());
}

TEST_F(UIBookWindowTest, TheMapCardsPanelsAndTheMoveQuestion) {
    auto maps = std::make_shared<UserMapData::Data>();
    // Maps 1 and 2 are owned and 1 is the current one, so card 0 is the current map, card 1 can be
    // moved to, and card 2, map 3, is locked.
    maps->mapDatas = {{1, true}, {2, true}};
    maps->curMapId = 1;
    user().userMap().setData(maps);
    engine::Ref<UIBookWindow> book = open(eBookTab::Map);
    ASSERT_EQ(book->uiMapLayoutGroup()->itemCount(), 4);
    auto current = item<UIMapLayoutGroupItem>(book->uiMapLayoutGroup(), 0);
    auto other = item<UIMapLayoutGroupItem>(book->uiMapLayoutGroup(), 1);
    auto locked = item<UIMapLayoutGroupItem>(book->uiMapLayoutGroup(), 2);
    EXPECT_TRUE(current->m_objCurPanel->activeSelf());
    EXPECT_FALSE(current->m_objMovePanel->activeSelf());
    EXPECT_TRUE(other->m_objMovePanel->activeSelf());
    EXPECT_FALSE(other->m_objCurPanel->activeSelf());
    // This locked map shows its opening condition in place of both the name and the lock image.
    EXPECT_TRUE(locked->m_objOpenConditionPanel->activeSelf());
    EXPECT_FALSE(locked->m_objNamePanel->activeSelf());
    EXPECT_FALSE(locked->m_objLockImage->activeSelf());
    EXPECT_EQ(other->m_textPrice->text(), "5,000");
    // The opening fish (map 3: fish 20), in colour though never caught, shown with the condition.
    UIFishLayoutGroupItem& openingFish = *locked->m_uiFishLayoutGroupItem;
    EXPECT_EQ(openingFish.tableId(), 20);
    EXPECT_EQ(openingFish.itemType(), UIFishLayoutGroupItem::ItemType::None);
    // White leaves an icon's own colours unchanged, so the fish is not darkened.
    EXPECT_EQ(openingFish.m_fishIcon->color(), engine::Color::white());
    EXPECT_TRUE(openingFish.sceneObject().activeInHierarchy());
    // Tapping the current map or a locked one asks nothing; another owned map asks.
    current->onClick();
    locked->onClick();
    frames(5);
    EXPECT_FALSE(ui().isOpenedByPath(std::string(eWindow::MessageWindow)));
    other->onClick();
    frames(5);
    auto question = window<UIMessageWindow>(eWindow::MessageWindow);
    ASSERT_TRUE(question);
    // rfind with position 0 tests only the start of the text, so the map's name after "Sail to "
    // is not checked.
    EXPECT_EQ(question->m_desc->text().rfind("Sail to ", 0), 0u);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace tidewake

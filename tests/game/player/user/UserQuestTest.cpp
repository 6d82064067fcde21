// Quests: targets credited once, completion, and new quests drawn from the owned maps.

#include <gtest/gtest.h>

#include <set>

#include "engine/text/WallClock.h"
#include "framework/math/SystemRandom.h"
#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

TEST_F(UserTest, ANewPlayerGetsQuestOneInBothSlotsWrittenAtOnce) {
    UserDataSerializer store;
    store.readAllData();
    user().initialize();
    // After initialize() alone the slot reads 0; the quests are handed out by deserialize(), which
    // finds none in the empty store, gives quest 1 to both slots and saves once.
    EXPECT_EQ(user().userQuest().getQuestId(eQuestSlot::Normal), 0);
    user().deserialize(store, false);
    EXPECT_EQ(effects(), std::vector<std::string>{"save:Quest"});
    EXPECT_EQ(user().userQuest().getQuestId(eQuestSlot::Normal), 1);
    EXPECT_EQ(user().userQuest().getQuestId(eQuestSlot::Hard), 1);
    EXPECT_EQ(storedJson("Quest"),
              R"({"quests":[{"tableId":1,"questSlot":0,"completeFishIds":[]},{"tableId":1,"questSlot":1,"completeFishIds":[]}]})");
}

TEST_F(UserTest, ATargetIsCreditedOnceToEveryQuestThatListsIt) {
    start();
    UserQuest& quests = user().userQuest();  // both slots: quest 1 (fish 1, 2, 3)
    quests.addFishId(2);
    // Both slots hold quest 1, so fish 2 is credited twice. The pair of messages is posted for
    // each slot, but the save comes once, after both.
    EXPECT_EQ(effects(), (std::vector<std::string>{"msg:MsgUIRefreshBookMarker", "msg:MsgUIRefreshQuestMini",
                                                   "msg:MsgUIRefreshBookMarker", "msg:MsgUIRefreshQuestMini",
                                                   "save:Quest"}));
    clearEffects();
    quests.addFishId(2);
    quests.addFishId(9);
    // Fish 2 is already credited and fish 9 is not a target. Neither posts a message, yet each
    // call saves.
    EXPECT_EQ(effects(), (std::vector<std::string>{"save:Quest", "save:Quest"})) << "saved even when nothing is credited";
    EXPECT_EQ(quests.getRemainCount(eQuestSlot::Normal), 2);
    EXPECT_TRUE(quests.containFishId(eQuestSlot::Hard, 2));
    quests.addFishId(1);
    quests.addFishId(3);
    EXPECT_TRUE(quests.isCompleted(eQuestSlot::Normal));
    EXPECT_EQ(quests.getRemainCount(eQuestSlot::Normal), 0);
    restart();
    // Credits keep the order of the catches, with the repeated 2 stored once and the 9 not at all.
    EXPECT_EQ(user().userQuest().getEnumerator().at(eQuestSlot::Normal).completeFishIds,
              (std::vector<int32_t>{2, 1, 3}));
    EXPECT_TRUE(user().userQuest().isCompleted(eQuestSlot::Hard));
}

TEST_F(UserTest, NewQuestsAreDrawnFromOwnedMapsWithTheSeededSource) {
    engine::WallClock::setFixed(engine::DateTime(2026, 3, 1, 9, 0, 0));
    // The clock has to be fixed before this reset, because the seed is taken from it.
    Zelkor::SystemRandom::reset();  // seeded from the fixed clock
    start();
    user().userMap().acquire(3);
    UserQuest& quests = user().userQuest();
    std::vector<int32_t> drawn;
    for (int i = 0; i < 40; ++i) {
        // A credit is added before each draw, so that the empty list afterwards shows that a new
        // quest starts without the old credits.
        quests.addFishId(1);
        const int32_t id = quests.refreshQuest(eQuestSlot::Hard);
        EXPECT_TRUE(quests.getEnumerator().at(eQuestSlot::Hard).completeFishIds.empty());
        drawn.push_back(id);
    }
    const std::set<int32_t> seen(drawn.begin(), drawn.end());
    // Quests may repeat, so forty draws are made to see all six candidates. The seed is fixed, so
    // the outcome does not vary between runs.
    EXPECT_EQ(seen, (std::set<int32_t>{4, 5, 6, 16, 17, 18})) << "hard quests of maps 1 and 3 only";

    // The clock has not moved, so this reset gives the first seed again. The lists match only if
    // nothing but refreshQuest() takes random numbers in the first loop.
    Zelkor::SystemRandom::reset();
    std::vector<int32_t> again;
    for (int i = 0; i < 40; ++i) again.push_back(quests.refreshQuest(eQuestSlot::Hard));
    EXPECT_EQ(again, drawn) << "the same seed draws the same quests";
}

TEST_F(UserTest, WithoutACandidateTheQuestStays) {
    start();
    user().userQuest().addFishId(1);
    auto maps = std::make_shared<UserMapData::Data>();
    maps->mapDatas = {};
    // Candidates come from the owned maps, so an empty map list leaves none. The call then returns
    // the current quest id, 1, and keeps its credits without posting or saving.
    user().userMap().setData(maps);  // nothing owned
    clearEffects();
    EXPECT_EQ(user().userQuest().refreshQuest(eQuestSlot::Normal), 1);
    EXPECT_TRUE(user().userQuest().containFishId(eQuestSlot::Normal, 1)) << "credits kept";
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(log().contains(engine::LogType::Error, "no quest of slot 0"));
}

TEST_F(UserTest, ASavedQuestWithoutItsRowFallsBackToQuestOne) {
    start();
    auto record = std::make_shared<UserQuestData::Data>();
    record->quests = {{77, eQuestSlot::Hard, {5}}, {2, eQuestSlot::Normal, {4}}};
    // Each entry is judged on its own. Quest 77 becomes quest 1 and loses credit 5, which belonged
    // to the dropped quest, while quest 2 in the other slot keeps its credit 4.
    user().userQuest().setData(record);
    EXPECT_EQ(user().userQuest().getQuestId(eQuestSlot::Hard), 1);
    EXPECT_TRUE(user().userQuest().getEnumerator().at(eQuestSlot::Hard).completeFishIds.empty());
    EXPECT_EQ(user().userQuest().getQuestId(eQuestSlot::Normal), 2);
    EXPECT_TRUE(user().userQuest().containFishId(eQuestSlot::Normal, 4));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "quest 77 is not found"));
}

}  // namespace
}  // namespace tidewake::user_test

// Tutorial steps: cleared steps, their chains on load, and chains that do not end.

#include <gtest/gtest.h>

#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

// Checks how clearing a tutorial step spreads along the nextId links of the table. Records enter
// through setData() or a restart, and the chain is walked while they are loaded. Two tests run on
// the shipped table; the last one swaps in a small table whose links are broken on purpose.
TEST_F(UserTest, AClearedStepClearsTheLaterStepsOfItsChainOnLoad) {
    start();
    auto record = std::make_shared<UserTutorialData::Data>();
    // Step 201 is stored as not cleared, but 200 leads to it, so it counts as cleared after
    // loading. Step 300 is not on that chain and keeps its stored value.
    record->tutorialDatas = {{200, true}, {201, false}, {300, false}, {999, true}};
    user().userTutorial().setData(record);
    EXPECT_TRUE(user().userTutorial().isCompleted(200));
    EXPECT_TRUE(user().userTutorial().isCompleted(201));
    EXPECT_FALSE(user().userTutorial().isCompleted(300));
    EXPECT_FALSE(user().userTutorial().isAllCompleted());
    EXPECT_EQ(user().userTutorial().getLatestId(), 1);
}

TEST_F(UserTest, TutorialStepsComeBackAndAllCompletedFollows) {
    start();
    UserTutorial& tutorial = user().userTutorial();
    tutorial.complete(4);
    tutorial.complete(12345);
    // Two calls but one save: completing the id 12345 writes nothing.
    EXPECT_EQ(effects(), std::vector<std::string>{"save:Tutorial"});
    restart();
    EXPECT_TRUE(user().userTutorial().isCompleted(4));
    EXPECT_TRUE(user().userTutorial().isCompleted(5)) << "4's chain goes on to 5";
    EXPECT_FALSE(user().userTutorial().isCompleted(1));
    user().userTutorial().completeAll();
    EXPECT_TRUE(user().userTutorial().isAllCompleted());
    // With no step left to do, the latest id is 0.
    EXPECT_EQ(user().userTutorial().getLatestId(), 0);
    restart();
    EXPECT_TRUE(user().userTutorial().isAllCompleted());
}

TEST_F(UserTest, AChainWalkStopsAtACycleOrAMissingRow) {
    const std::string header = "id\ttemplateName\ttagName\topenDelayTime\tfadeOpenTime\tfadeCloseTime\t"
                               "closeDelayTime\tdescId\tnextId\tisTimeStop\n";
    // The ninth column is nextId: 1 and 2 point at each other, 3 points at a row 9 that does not
    // exist, and 4 ends its chain with 0.
    useTables({{"Table/TutorialTable", header + "1\tA\tnull\t0\t0\t0\t0\t0\t2\t0\n"
                                                "2\tA\tnull\t0\t0\t0\t0\t0\t1\t0\n"
                                                "3\tA\tnull\t0\t0\t0\t0\t0\t9\t0\n"
                                                "4\tA\tnull\t0\t0\t0\t0\t0\t0\t0\n"}});
    auto record = std::make_shared<UserTutorialData::Data>();
    // From 1 the walk clears 2, meets 1 again and has to stop there, or loading would never end.
    // Step 3 stays cleared although its next row is missing, and 4 is reached by neither chain.
    record->tutorialDatas = {{1, true}, {2, false}, {3, true}, {4, false}};
    user().userTutorial().setData(record);
    EXPECT_TRUE(user().userTutorial().isCompleted(2));
    EXPECT_TRUE(user().userTutorial().isCompleted(3));
    EXPECT_FALSE(user().userTutorial().isCompleted(4));
    // Both broken chains are logged as errors, yet the rest of the record is still applied.
    EXPECT_TRUE(log().contains(engine::LogType::Error, "the step chain from 1 returns to 1"));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "step 9 of the chain from 3 is not found"));
}

}  // namespace
}  // namespace tidewake::user_test

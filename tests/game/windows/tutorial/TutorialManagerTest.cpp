/*
 * Runs tutorial chains through TutorialManager on a window scene and checks which step is current,
 * which ids the user has cleared and what happens to the time scale. A test starts a step by id,
 * lets frames pass until it accepts input, finishes it by a tap, click or movement, and then waits
 * for the next id in the chain. Manager and user are singletons, so SetUp() initializes the user
 * again and sets time running. Frames stand for time at 60 a second: 18 frames are 0.3 s.
 */
#include "game/windows/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/player/user/User.h"
#include "game/fishing/rig/Player.h"
#include "game/windows/tutorial/ClickTutorial.h"
#include "game/windows/tutorial/MoveTutorial.h"
#include "game/windows/tutorial/ReelingTutorial.h"
#include "game/windows/tutorial/TapTutorial.h"
#include "game/windows/tutorial/UITutorialSkipWindow.h"
#include "game/services/names/eWindow.h"
#include "tests/game/windows/base/WindowTestScene.h"

namespace tidewake {
namespace {

class TutorialManagerTest : public shell_test::WindowTestScene {
protected:
    void SetUp() override {
        WindowTestScene::SetUp();
        User::instance().initialize();
        engine::Time::setTimeScale(1.0f);
    }
    static TutorialManager& tutorials() { return TutorialManager::instance(); }
    // Gives null when nothing runs or the current step is of another type, so tests assert it to
    // check the type as well.
    template <class T = Tutorial>
    static engine::Ref<T> step() { return tutorials().current().as<T>(); }
    static bool cleared(int32_t id) { return User::instance().userTutorial().isCompleted(id); }
    // Frames until the current tap step takes taps (at most 5 s).
    void untilTapAllowed() {
        for (int i = 0; i < 300 && step<TapTutorial>() && !step<TapTutorial>()->isDoneTapDelay(); ++i) frames(1);
    }
    // Frames until the step of that id is current or none runs (at most 5 s).
    void untilStep(int32_t id) {
        for (int i = 0; i < 300 && tutorials().isRunning() && tutorials().current()->tableId() != id; ++i) frames(1);
    }
    // Counts step objects and not just the current one, which reveals a step left open or opened
    // twice. Objects already marked for destruction are skipped, as they can still be listed as
    // children.
    static int32_t stepsUnderCanvas() {
        int32_t count = 0;
        engine::Ref<engine::SceneObject> canvas = engine::World::findWithTag("RootCanvas");
        for (engine::SceneObject* child : canvas->children())
            if (child->getComponent<Tutorial>() && !child->isDestroyPending()) ++count;
        return count;
    }
};

// The id 0 is refused even when forced, while a cleared id is refused only without force. A
// missing row starts nothing and leaves its id in the log.
TEST_F(TutorialManagerTest, NothingRunsForIdZeroAClearedIdOrAMissingRow) {
    tutorials().runTutorial(0, true);
    EXPECT_FALSE(tutorials().isRunning());
    User::instance().userTutorial().complete(900);
    tutorials().runTutorial(eTutorial::Chest);
    EXPECT_FALSE(tutorials().isRunning());
    tutorials().runTutorial(12345);
    EXPECT_FALSE(tutorials().isRunning());
    EXPECT_TRUE(log().contains("12345"));
    // Forced, a cleared step shows again.
    tutorials().runTutorial(eTutorial::Chest, true);
    ASSERT_TRUE(tutorials().isRunning());
    EXPECT_EQ(tutorials().current()->tableId(), 900);
}

// The chain is 600, then 601, then its end. Both delays pass while the time scale is 0, so the
// steps have to count unscaled time.
TEST_F(TutorialManagerTest, AChainFollowsNextIdAndEndsAtZeroTapsBeforeTheDelayIgnored) {
    tutorials().runTutorial(eTutorial::Aquarium);
    ASSERT_TRUE(step<TapTutorial>());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(step()->isDelay());
    frames(30 + 18);  // open delay 0.5 s, fade 0.3 s: begun, tap not yet allowed
    step<TapTutorial>()->onTap();
    // The early tap must be dropped and not remembered; the tap after the wait is the one that
    // clears 600.
    EXPECT_FALSE(cleared(600));
    untilTapAllowed();
    step<TapTutorial>()->onTap();
    EXPECT_TRUE(cleared(600));
    untilStep(601);
    ASSERT_TRUE(tutorials().isRunning());
    EXPECT_EQ(tutorials().current()->tableId(), 601);
    // The step 600 must have left the canvas by the time 601 is current.
    EXPECT_EQ(stepsUnderCanvas(), 1);
    untilTapAllowed();
    // The back key counts as a tap once allowed.
    input().backKey();
    frames(3);
    EXPECT_TRUE(cleared(601));
    frames(60);
    EXPECT_FALSE(tutorials().isRunning());
    EXPECT_EQ(stepsUnderCanvas(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// A step gives back the time scale it found, not a fixed 1: here time stood at 0 before, so it
// stays at 0.
TEST_F(TutorialManagerTest, ATimeStopStepKeepsTimeThatStoodBefore) {
    engine::Time::setTimeScale(0.0f);
    tutorials().runTutorial(eTutorial::Chest);
    untilTapAllowed();
    step<TapTutorial>()->onTap();
    frames(60);
    EXPECT_FALSE(tutorials().isRunning());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// Two steps are open together here. The ids go from First to 2, then 900 becomes current while 2
// stays open; finishing 2 brings up 3, and closing 900 must leave 3 in place.
TEST_F(TutorialManagerTest, AStepAskedForMidChainTakesOverWhileTheReplacedChainGoesOn) {
    tutorials().runTutorial(eTutorial::First);
    untilTapAllowed();
    step<TapTutorial>()->onTap();
    untilStep(2);
    engine::Ref<MoveTutorial> move = step<MoveTutorial>();
    ASSERT_TRUE(move);
    // Delay and fade take 18 + 18 = 36 frames, which leaves 4 to spare.
    frames(40);  // open delay 0.3 s, fade 0.3 s

    // A chest taken while sailing asks for its own step.
    tutorials().runTutorial(eTutorial::Chest);
    engine::Ref<TapTutorial> chest = step<TapTutorial>();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->tableId(), 900);
    EXPECT_EQ(stepsUnderCanvas(), 2) << "the move step is not closed";

    // The boat reaches x 2 under the chest step: the move step closes and its chain goes on.
    engine::Ref<engine::SceneObject> boat = engine::World::createObject("Boat");
    Player& player = *boat->addComponent<Player>();
    player.setMoveEndPosX(10.0f);
    player.setPosition({2.0f, 0.0f, 0.0f});
    // Called on the kept reference, because step() now returns the chest step.
    EXPECT_TRUE(move->updateMove(player));
    EXPECT_TRUE(cleared(2));
    untilStep(3);
    ASSERT_TRUE(tutorials().isRunning());
    EXPECT_EQ(tutorials().current()->tableId(), 3);

    // The chest step, no longer current, closes without touching the step that took over.
    for (int i = 0; i < 300 && !chest->isDoneTapDelay(); ++i) frames(1);
    // The loop above watches the chest step itself; untilTapAllowed() would look at the current
    // step, which is 3.
    chest->onTap();
    frames(60);
    EXPECT_TRUE(cleared(900));
    ASSERT_TRUE(tutorials().isRunning());
    EXPECT_EQ(tutorials().current()->tableId(), 3);
    EXPECT_EQ(stepsUnderCanvas(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the chest step gave back the time it stopped";
}

// The manager must notice that its step has gone, even though nobody closed it through the
// manager.
TEST_F(TutorialManagerTest, AStepDestroyedWithItsSceneIsNoLongerRunning) {
    tutorials().runTutorial(eTutorial::Chest);
    engine::World::destroy(engine::Ref<engine::SceneObject>(&step()->sceneObject()));
    frames(1);
    EXPECT_FALSE(tutorials().isRunning());
}

// Two calls to finish must open 201 once. The time scale found before 200 has to survive the
// change to 201, which stops time again: started at 1 the chain ends at 1, started at 0 it ends at
// 0.
TEST_F(TutorialManagerTest, TheReelingStepFinishesOnceAndKeepsStoppedTime) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        // Forgets the ids cleared in the first round; otherwise 200 would count as cleared and not
        // start in the second.
        User::instance().initialize();
        engine::Time::setTimeScale(scale);
        tutorials().runTutorial(eTutorial::Reeling);
        engine::Ref<ReelingTutorial> reeling = step<ReelingTutorial>();
        ASSERT_TRUE(reeling);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        frames(30 + 18 + 3);  // open delay 0.5 s, fade 0.3 s, then a little
        reeling->onFinish();  // the template's handler as well as the timer
        EXPECT_TRUE(cleared(200));
        untilStep(201);
        ASSERT_TRUE(tutorials().isRunning());
        EXPECT_EQ(tutorials().current()->tableId(), 201);
        EXPECT_EQ(stepsUnderCanvas(), 1);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // 201 stops time too
        untilTapAllowed();
        step<TapTutorial>()->onTap();
        frames(60);
        EXPECT_FALSE(tutorials().isRunning());
        EXPECT_EQ(engine::Time::timeScale(), scale);
    }
}

// No object carries the tag here. The step logs the tag it looked for and completes by itself, so
// the player is not held at a step that cannot be clicked.
TEST_F(TutorialManagerTest, AClickStepWithoutItsButtonCompletesAndGoesOn) {
    tutorials().runTutorial(eTutorial::Carry);
    ASSERT_TRUE(step<ClickTutorial>());
    EXPECT_TRUE(log().contains("TutorialCarry"));
    untilStep(301);
    EXPECT_TRUE(cleared(300));
    ASSERT_TRUE(tutorials().isRunning());
    EXPECT_EQ(tutorials().current()->tableId(), 301);
}

TEST_F(TutorialManagerTest, AClickOnTheTaggedButtonEndsTheStepAndLeavesTheButtonAsItWas) {
    engine::Ref<engine::SceneObject> keep = engine::World::createObject<engine::RectTransform>(
        "Keep", &engine::World::findWithTag("RootCanvas")->transform());
    // Tag and button must be in place before the step runs, as the canvas it puts on the button is
    // checked without a frame in between.
    keep->setTag("TutorialCarry");
    keep->addComponent<engine::Image>();
    engine::Ref<engine::Button> button = keep->addComponent<engine::Button>();
    int clicks = 0;
    button->onClick().addAuthoredListener([&] { ++clicks; });
    tutorials().runTutorial(eTutorial::Carry);
    EXPECT_TRUE(keep->getComponent<engine::Canvas>());
    frames(18 + 18 + 1);
    button->onClick().invoke();
    // The button's own listener still runs during the step, next to the one that clears 300.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(cleared(300));
    untilStep(301);
    tutorials().Dispose();
    // Component removal is checked after a frame has passed. The runtime count leaves out the
    // authored listener, so 0 means that the step's listener is gone.
    frames(1);
    EXPECT_FALSE(keep->getComponent<engine::Canvas>());
    EXPECT_EQ(button->onClick().runtimeCount(), 0u);
}

// The limit is inclusive: 1.99 is not enough, 2.0 clears the step in the same call. No frames
// pass, so the check does not wait for the opening delay.
TEST_F(TutorialManagerTest, TheMoveStepCompletesAtTheFirstFrameAtTwo) {
    tutorials().runTutorial(eTutorial::Move, true);
    engine::Ref<MoveTutorial> move = step<MoveTutorial>();
    ASSERT_TRUE(move);
    engine::Ref<engine::SceneObject> boat = engine::World::createObject("Boat");
    Player& player = *boat->addComponent<Player>();
    player.setMoveEndPosX(10.0f);
    for (float x : {0.0f, 1.0f, 1.99f}) {
        player.setPosition({x, 0.0f, 0.0f});
        EXPECT_FALSE(move->updateMove(player)) << x;
    }
    EXPECT_FALSE(move->m_objLeft->activeSelf());
    EXPECT_TRUE(move->m_objRight->activeSelf());
    EXPECT_FALSE(cleared(2));
    player.setPosition({2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(move->updateMove(player));
    EXPECT_TRUE(cleared(2));
}

// Skipping marks the tutorials as cleared and stops the current step at once; its object is given
// two frames to leave the canvas.
TEST_F(TutorialManagerTest, SkippingClearsEveryTutorialAndDropsTheStep) {
    tutorials().runTutorial(eTutorial::First);
    frames(5);
    ui().openTutorialSkipWindow(data());
    engine::Ref<UITutorialSkipWindow> skip = window<UITutorialSkipWindow>(eWindow::TutorialSkipWindow);
    ASSERT_TRUE(skip);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    skip->onSkip();
    EXPECT_TRUE(User::instance().userTutorial().isAllCompleted());
    EXPECT_FALSE(tutorials().isRunning());
    frames(2);
    EXPECT_EQ(stepsUnderCanvas(), 0);
}

}  // namespace
}  // namespace tidewake

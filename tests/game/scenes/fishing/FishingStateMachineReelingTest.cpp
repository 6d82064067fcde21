// The second half of the fishing cycle: reeling in, landing or losing the catch.

#include <gtest/gtest.h>

#include <memory>

#include "content/fishing/FishBuilder.h"
#include "game/data/records/UserRodData.h"
#include "game/fishing/map/Fish.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/scenes/fishing/FishingStateMachineControlPower.h"
#include "game/scenes/fishing/FishingStateMachineIdle.h"
#include "game/scenes/fishing/FishingStateMachineReelReturn.h"
#include "game/scenes/fishing/FishingStateMachineReeling.h"
#include "game/scenes/fishing/FishingStateMachineReelingEnd.h"
#include "engine/core/World.h"
#include "engine/resources/Templates.h"
#include "game/data/enums/eCommon.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/names/eWindow.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIGameWindow.h"
#include "tests/game/fishing/PlayRigFixture.h"

namespace tidewake {
namespace {

using Case = FishingStateMachine::eCase;

// Runs the fishing state machine on a play rig, from the cast or straight from a chosen state,
// until it is back at Idle. The tests check what each ending leaves behind: counters and flags in
// the user info, the window that opens, the catalog entry. step() advances frames, with 60 to a
// second, so waits are checked by frame counts just below and just above the limit. Loops that
// wait for a state change have an upper bound, so a stuck state fails the test instead of hanging
// it.
class FishingReelingTest : public fishing_test::PlayRigFixture {
protected:
    static UserInfo& info() { return User::instance().userInfo(); }
    void setState(Case c) { fishing->setStateCase(c); }
    Case current() const { return static_cast<Case>(state()); }
    template <class S>
    S* stateObject() {
        // Null when the current state is of another type, so check current() or the pointer before
        // using it.
        return dynamic_cast<S*>(fishing->stateMachine().curCase());
    }
    // A real cast at that power from Idle; true once the hook has landed and sunk a second.
    bool cast(float power) {
        step(30);
        setState(Case::Idle);
        // The press leads on to the power state. release() below is called on that state's object
        // without a null check, so the frames between must be enough for the change.
        dynamic_cast<FishingStateMachineIdle*>(fishing->stateMachine().curCase())->pressFishingButton();
        step(10);
        dynamic_cast<FishingStateMachineControlPower*>(fishing->stateMachine().curCase())->release(power);
        // Waits at most ten seconds for the hook to land; if it does not, the function returns
        // false.
        for (int i = 0; i < 600 && current() == Case::Casting; ++i) step();
        step(60);
        return current() == Case::Reeling;
    }
    static void setRodLevel(int32_t level) {
        // Replaces the whole record instead of upgrading, so the level can also go down again from
        // one table row to the next.
        auto data = std::make_shared<UserRodData::Data>();
        data->tableId = level;
        User::instance().userRod().setData(data);
    }
};

TEST_F(FishingReelingTest, EmptyReelInGoesStraightToIdle) {
    setState(Case::Idle);
    setState(Case::ReelingEnd);
    EXPECT_EQ(current(), Case::Idle) << "no fish, no failure: Idle in the same frame";
    EXPECT_EQ(hook->curState(), static_cast<int32_t>(FishHook::eState::Idle));
}

TEST_F(FishingReelingTest, FailWaitsOneSecondThenReelsBackAtTheReturnSpeedIntoReelingEnd) {
    ASSERT_TRUE(cast(1.0f));
    // The hook must be well out, or there would be no line left to measure when the return is
    // checked further down.
    ASSERT_GT(hook->distance(), 3.0f);
    setState(Case::Fail);
    // 55 frames end just before the one-second wait is over, and the next 10 carry it past, to 65.
    step(55);
    EXPECT_EQ(current(), Case::Fail) << "the bait is gone, the hook waits";
    step(10);
    ASSERT_EQ(current(), Case::ReelReturn);
    EXPECT_FLOAT_EQ(stateObject<FishingStateMachineReelReturn>()->reelReturnSpeed(),
                    GameTableManager::instance().getCommonFloatValue(eCommon::ReelReturnSpeed));
    const float before = hook->distance();
    step(10);
    EXPECT_LT(hook->distance(), before) << "reeled back whatever the player does";
    // ReelingEnd gives way to Idle within the same frame, so the loop leaves ReelReturn and finds
    // Idle at once.
    for (int i = 0; i < 60 * 20 && current() == Case::ReelReturn; ++i) step();
    EXPECT_EQ(current(), Case::Idle) << "back at the resting length: ReelingEnd, then Idle";
}

// Each row sets the flags, enters ReelingEnd without a fish and looks at which window opened. Rows
// two to four differ in one value at a time: rod 3 with 3 failures brings the offer, while rod 4
// or a fourth failure turns the same case into the failed window.
TEST_F(FishingReelingTest, WindowChoiceAfterAnEmptyReelIn) {
    struct Row {
        bool tutorial400;
        bool failedByPower;
        int32_t rodLevel;
        int32_t failuresByPower;
        bool failed;
        eSizeType bait;
        // Expected afterwards: the upgrade offer is taken (failedByPower cleared, failed kept),
        // or the failed window (failed cleared).
        bool upgrade;
        bool failedWindow;
        // The count of failures by power outlives both windows. Only the row before tutorial 400
        // resets it, from 2 to 0.
        int32_t failuresAfter;
    };
    const Row rows[] = {
        {false, true, 1, 2, false, eSizeType::Small, false, false, 0},  // before tutorial 400: flags cleared
        {true, true, 3, 3, true, eSizeType::Small, true, false, 3},     // rod 3, 3 failures: upgrade offer
        {true, true, 4, 3, true, eSizeType::Small, false, true, 3},     // rod 4: the failed-window test
        {true, true, 3, 4, true, eSizeType::Small, false, true, 4},     // 4 failures: the same
        {true, false, 1, 0, true, eSizeType::Small, false, true, 0},    // a plain failure
        {true, false, 1, 0, true, eSizeType::None, false, false, 0},    // no bait: never the failed window
        {true, false, 1, 0, false, eSizeType::Small, false, false, 0},  // nothing happened
    };
    // The window layer on a root canvas, so that the offer and the failed window can open.
    engine::Ref<engine::SceneObject> canvas = engine::World::createObject<engine::RectTransform>("Canvas");
    canvas->addComponent<engine::Canvas>();
    // The window manager is given this tag to work with, so the canvas has to carry it before
    // initialize() runs.
    canvas->setTag("RootCanvas");
    GameUIManager::instance()->initialize("RootCanvas");
    GameUIManager& windows = *GameUIManager::instance();
    const std::string upgradePath(eWindow::UpgradeWindow), failedPath(eWindow::FailedlWindow);
    for (const Row& r : rows) {
        // The user is shared by all rows, so each input is set afresh; otherwise a cleared
        // tutorial or a leftover flag would decide the next row.
        User::instance().userTutorial().initialize();
        if (r.tutorial400) User::instance().userTutorial().complete(400);
        setRodLevel(r.rodLevel);
        info().fishingFailedByPower = r.failedByPower;
        info().fishingFailedCountByPower = r.failuresByPower;
        info().fishingFailed = r.failed;
        status().setEBaitSize(r.bait);
        setState(Case::ReelingEnd);
        const std::string what = "row rod " + std::to_string(r.rodLevel) + " failures " + std::to_string(r.failuresByPower);
        EXPECT_EQ(current(), Case::Idle) << what;
        EXPECT_FALSE(info().fishingFailedByPower) << what;
        EXPECT_EQ(info().fishingFailedCountByPower, r.failuresAfter) << what;
        // Only the failed window uses up this flag. With the offer, or with no bait, a true flag
        // stays true.
        EXPECT_EQ(info().fishingFailed, r.failed && !r.failedWindow) << what;
        EXPECT_EQ(windows.isOpenedByPath(upgradePath), r.upgrade) << what;
        EXPECT_EQ(windows.isOpenedByPath(failedPath), r.failedWindow) << what;
        // A window left open would make the next row see it as its own result. Closing may take
        // some frames, so up to two seconds are allowed, and the assertion ends the test if one is
        // still open.
        for (const std::string& path : {upgradePath, failedPath})
            if (engine::Ref<UIGameWindow> w = windows.getWindowByPath<UIGameWindow>(path)) w->onCloseImmediate();
        for (int i = 0; i < 120 && (windows.isOpenedByPath(upgradePath) || windows.isOpenedByPath(failedPath)); ++i)
            step();
        ASSERT_FALSE(windows.isOpenedByPath(upgradePath) || windows.isOpenedByPath(failedPath)) << what;
    }
}

TEST_F(FishingReelingTest, ACatchCountsBooksTheFishAfterOneSecondAndEndsTheRunOfFailures) {
    engine::Template tmpl{"Test/Fish", [] {
                              content::FishPlacement p;
                              p.tableId = 7;
                              p.size = eSizeType::Large;
                              return engine::Ref<engine::SceneObject>(&content::buildFish("Caught", p)->sceneObject());
                          }};
    engine::Ref<Fish> fish = engine::instantiate(tmpl)->getComponent<Fish>();
    // Hanging the fish on the hook directly takes the place of a cast and a bite, so ReelingEnd
    // finds a catch.
    hook->setHangedFish(fish);
    info().fishingFailedCountByPower = 2;
    const int64_t caught = info().caughtFishCount();
    const int32_t successes = info().fishingSuccessCount;
    setState(Case::ReelingEnd);
    // The counters change on entering the state, before any frame has passed; the catalog entry
    // follows only after the wait.
    EXPECT_EQ(info().fishingSuccessCount, successes + 1);
    EXPECT_EQ(info().caughtFishCount(), caught + 1);
    EXPECT_EQ(info().fishingFailedCountByPower, 0) << "failures by power count in a row";
    step(55);
    EXPECT_EQ(current(), Case::ReelingEnd) << "the state waits for the catch window";
    EXPECT_FALSE(User::instance().userCatalog().containFish(7));
    engine::World::destroy(fish->sceneObject());  // the fish object may be gone by then
    step(10);
    // The fish was destroyed before the wait ended, so its table id 7 must have been read earlier
    // and kept by then.
    EXPECT_TRUE(User::instance().userCatalog().containFish(7));
    EXPECT_EQ(current(), Case::Idle);
}

TEST_F(FishingReelingTest, APressJerksOnlyADeepFarHookButAlwaysPulls) {
    ASSERT_TRUE(cast(0.8f));
    // This pointer is used once more after the machine has gone to Idle, so the state object has
    // to outlive its turn as the current state.
    auto* reeling = stateObject<FishingStateMachineReeling>();
    ASSERT_TRUE(reeling);
    EXPECT_FLOAT_EQ(reeling->depth(), std::fabs(hook->position().y));
    const float defaultDistance = GameSettings::instance().fishing().fishingLine.defaultFishLineDistance;
    // A jerk needs a hook beyond the default line length and below the surface. Both are asserted
    // first, so that a failure later on points at the jerk and not at the cast.
    ASSERT_GT(hook->distance(), defaultDistance);
    ASSERT_LT(hook->position().y, 0.0f);
    const auto& trail = *hook->m_waterTrailParticle;

    // A press alone, deep and far: the hook jerks upward (and is not pulled in).
    const float y0 = hook->position().y;
    // Ten frames without input measure how far the hook moves by itself. The jerk must beat that
    // drift by 0.3 over the same number of frames.
    step(10);
    const float drift = hook->position().y - y0;
    const float y1 = hook->position().y;
    // The first flag is a new press, the second pulls while it is held, and the third lets go.
    reeling->reel(true, false, false);
    EXPECT_FLOAT_EQ(trail.emissionRateOverTime(), 30.0f);
    step(10);
    EXPECT_GT(hook->position().y - y1, drift + 0.3f) << "the jerk lifts the hook";

    // Above the water the same press does not jerk.
    reeling->reel(false, false, true);
    // A second after letting go, the first jerk has had time to die away and cannot be taken for a
    // new one.
    step(60);
    hook->setPosition({hook->position().x, 0.5f, 0.0f});
    const float above = hook->position().y;
    reeling->reel(true, false, false);
    // The trail's rate tells the two kinds of press apart: 30 with a jerk, 5 without.
    EXPECT_FLOAT_EQ(trail.emissionRateOverTime(), 5.0f);
    step(10);
    EXPECT_LT(hook->position().y, above + 0.1f) << "no jerk above the water";

    const float before = hook->distance();
    for (int i = 0; i < 30; ++i) {
        // The press is given on the first frame only and the pull on all thirty, as with a button
        // held for half a second. The line must get shorter although this press began above the
        // water.
        reeling->reel(i == 0, true, false);
        step();
    }
    EXPECT_LT(hook->distance(), before);
    EXPECT_EQ(player->crew()->animationName(), "reeling");
    reeling->reel(false, false, true);
    EXPECT_EQ(player->crew()->animationName(), "idle");
    // Holds the pull for at most thirty seconds and stops as soon as the state changes.
    for (int i = 0; i < 60 * 30 && current() == Case::Reeling; ++i) {
        reeling->reel(false, true, false);
        step();
    }
    EXPECT_EQ(current(), Case::Idle) << "reeled in: ReelingEnd, then Idle";
    EXPECT_GE(reeling->rodTipHeight(), 0.0f);
}

}  // namespace
}  // namespace tidewake

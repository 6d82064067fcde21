/*
 * Drives the fishing state machine on a play rig and checks what each state does to the rig, the
 * sounds and the state that follows. A test enters a state with fishing->setStateCase, fetches the
 * live state object through current<State>() and calls its input method, such as
 * pressFishingButton, hold or release, in place of a touch. The test then runs frames and reads
 * the result from the player, the hook and the cast's two dummies. Durations are compared as frame
 * counts divided by 60.
 */
#include "game/scenes/fishing/FishingStateMachine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "game/scenes/fishing/FishingStateMachineControlPower.h"
#include "game/scenes/fishing/FishingStateMachineIdle.h"
#include "game/scenes/fishing/FishingStateMachineMove.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIPopDontMoveTriggerTextEffect.h"
#include "tests/game/fishing/PlayRigFixture.h"

namespace {

using eCase = tidewake::FishingStateMachine::eCase;
using tidewake::FishHook;

class FishingStateMachineTest : public fishing_test::PlayRigFixture {
protected:
    // Gives the state object that is current now, as its concrete type. The cast gives null when
    // the machine is in another state, and the result is dereferenced at once, so a test must
    // already be in State.
    template <class State>
    State& current() {
        auto* machine = fishingMachine();
        return *dynamic_cast<State*>(machine->curCase());
    }
        tidewake::FishingStateMachine* fishingMachine() { return &fishing->stateMachine(); }
    bool traced(const std::string& text) { return log().contains(text); }
};

TEST_F(FishingStateMachineTest, StartsWithoutAStateAndRegistersTheCasesInOrder) {
    // -1 stands for no state, in both the current and the previous case, until the first
    // setStateCase.
    EXPECT_EQ(state(), -1);
    EXPECT_EQ(fishing->getOldStateCase(), -1);
    for (eCase c : {eCase::Intro, eCase::Idle, eCase::Move, eCase::ControlPower, eCase::Casting}) {
        fishing->setStateCase(c);
        EXPECT_EQ(state(), static_cast<int32_t>(c));
        // The case number alone could be set without a state behind it; a non-null curCase shows
        // that one is registered for it.
        EXPECT_NE(fishingMachine()->curCase(), nullptr);
    }
    // The loop ends on Casting, so the case it left last is ControlPower.
    EXPECT_EQ(fishing->getOldStateCase(), static_cast<int32_t>(eCase::ControlPower));
    EXPECT_TRUE(traced("FishingState : Intro"));
    EXPECT_TRUE(traced("FishingState : Casting"));
}

// One cast at a fixed step: Idle, the press, the release at a power, the wind-up drift, the
// angler's event at its authored time, the flight of (segment - 1) × T / segment, the landing's
// splash and sound, then reeling.
TEST_F(FishingStateMachineTest, ACastFromIdleToReeling) {
    step(30);
    fishing->setStateCase(eCase::Idle);
    const float playerX = player->position().x;
    // Idle puts the cast end 5 units to the right of the player, which is the cast at power 0. The
    // release adds its share of the line to that.
    EXPECT_NEAR(fishing->castingEndPointDummy()->position().x, playerX + 5.0f, 1e-4f);
    const float endY = fishing->castingEndPointDummy()->position().y;

    current<tidewake::FishingStateMachineIdle>().pressFishingButton();
    ASSERT_EQ(state(), static_cast<int32_t>(eCase::ControlPower));
    step(30);

    const float power = 0.6f;
    // Taken before the release, because the cast start must be exactly this point and the wind-up
    // drift is measured from it.
    const engine::Vector3 hookAtRelease = hook->position();
    current<tidewake::FishingStateMachineControlPower>().release(power);
    ASSERT_EQ(state(), static_cast<int32_t>(eCase::Casting));
    const engine::Vector3 end = fishing->castingEndPointDummy()->position();
    // With a line length of 10, power 0.6 puts the end 5 + 6 = 11 units right of the player. Only
    // x depends on the power; y stays as Idle left it.
    EXPECT_NEAR(end.x, playerX + 5.0f + power * status().length(), 1e-3f);
    EXPECT_FLOAT_EQ(end.y, endY);
    EXPECT_TRUE(fishing->castingStartPointDummy()->position() == hookAtRelease);
    EXPECT_EQ(player->crew()->animationName(), "casting");
    EXPECT_EQ(hook->curState(), static_cast<int32_t>(FishHook::eState::CastingReady));

    // Wind-up: the hook drifts back until the angler's "casting" event lets it fly.
    const int64_t castFrame = engine::Time::frameCount();
    // -1 means the hook is not flying yet. The loop gives up after 120 frames, two seconds, and
    // the ASSERT_GE then reports an event that never came.
    int64_t releasedFrame = -1;
    float windUpMinX = hook->position().x;
    while (releasedFrame < 0 && engine::Time::frameCount() < castFrame + 120) {
        step();
        if (hook->curState() == static_cast<int32_t>(FishHook::eState::Casting))
            releasedFrame = engine::Time::frameCount();
        else
            windUpMinX = std::fmin(windUpMinX, hook->position().x);
    }
    ASSERT_GE(releasedFrame, 0);
    EXPECT_EQ(playing(11004), 1) << "the whip of the cast";
    EXPECT_LT(windUpMinX, hookAtRelease.x - 0.5f) << "drifted back along -x";
    // The event can only be seen on a whole frame, hence the tolerance of one and a half frames.
    EXPECT_NEAR(static_cast<float>(releasedFrame - castFrame) / 60.0f, tidewake::content::kCastingEventTime, 1.5f / 60.0f);
    const float flight = hook->totalFlyTime();
    const int32_t segment = settings().trajectory.segment;
    EXPECT_NEAR(hook->flyPoints().back().x, end.x, 1e-3f);

    // Flight and landing.
    while (state() == static_cast<int32_t>(eCase::Casting) && engine::Time::frameCount() < releasedFrame + 600) step();
    const float flown = static_cast<float>(engine::Time::frameCount() - releasedFrame) / 60.0f;
    // With 20 segments and a total time of 1 s, the hook lands after 19 / 20 = 0.95 s, give or
    // take two frames.
    EXPECT_NEAR(flown, static_cast<float>(segment - 1) * flight / static_cast<float>(segment), 2.0f / 60.0f);
    EXPECT_EQ(state(), static_cast<int32_t>(eCase::Reeling));
    EXPECT_EQ(hook->curState(), static_cast<int32_t>(FishHook::eState::Reeling));
    EXPECT_EQ(playing(11001), 1) << "the splash sound";
    const auto splashPool = pools->getPool("WaterSplashEffect");
    ASSERT_TRUE(splashPool.isValid());
    EXPECT_EQ(splashPool->popCount(), 1u);
    // The flight ends one segment before its full time, so the hook need only be near the end
    // point, not on it.
    EXPECT_NEAR(hook->position().x, end.x, 0.6f);
}

TEST_F(FishingStateMachineTest, IdleResetsTheBaitAndCastsEvenWhenBothArePressed) {
    fishing->setStateCase(eCase::Idle);
    status().setDamage();
    // Makes sure the bait is really damaged, or the refill checked below would prove nothing.
    ASSERT_LT(status().curBaitHp(), status().baitHp());
    // Setting the case that is already current still runs its entry, and that entry is what
    // refills the bait.
    fishing->setStateCase(eCase::Idle);
    EXPECT_EQ(status().curBaitHp(), status().baitHp());
    // The first argument is the fishing button, the second the move panel. With both true the
    // machine goes to ControlPower; with only the second it goes to Move.
    current<tidewake::FishingStateMachineIdle>().press(true, true);
    EXPECT_EQ(state(), static_cast<int32_t>(eCase::ControlPower)) << "the fishing button wins";
    fishing->setStateCase(eCase::Idle);
    current<tidewake::FishingStateMachineIdle>().press(false, true);
    EXPECT_EQ(state(), static_cast<int32_t>(eCase::Move));
}

// Sailing is locked between tutorial 2 and tutorial 300; before and after it starts.
TEST_F(FishingStateMachineTest, MovePanelIsLockedBetweenTheTutorials) {
    auto& tutorial = tidewake::User::instance().userTutorial();
    struct Case {
        int32_t complete;  // tutorial completed before the press (0: none)
        bool sails;
    };
    // Completed tutorials add up from case to case: the last one runs with both 2 and 300 done,
    // which shows that 300 lifts the lock set by 2.
    for (const Case c : {Case{0, true}, Case{2, false}, Case{300, true}}) {
        if (c.complete) tutorial.complete(c.complete);
        fishing->setStateCase(eCase::Idle);
        current<tidewake::FishingStateMachineIdle>().pressMovePanel();
        EXPECT_EQ(state(), static_cast<int32_t>(c.sails ? eCase::Move : eCase::Idle)) << c.complete;
    }
}

// Sailing: speeds up while held, coasts after the release and stops dead at 0.35; clamped to
// [0, moveEndPosX] with the refusal sound at the right end.
TEST_F(FishingStateMachineTest, MoveSailsCoastsAndStopsAtTheEnds) {
    fishing->setStateCase(eCase::Idle);
    current<tidewake::FishingStateMachineIdle>().pressMovePanel();
    auto& move = current<tidewake::FishingStateMachineMove>();
    // The side of the screen that is held picks the direction: three quarters of the width sails
    // right, 0 sails left, and the exact middle neither.
    const float right = static_cast<float>(engine::Screen::width()) * 0.75f;
    const float speed = status().boatSpeed();
    ASSERT_GT(speed, 0.0f);

    // Holding right from standstill: moved from the frame its speed first exceeds 0.35.
    int firstMoving = -1;
    for (int f = 1; f <= 30 && firstMoving < 0; ++f) {
        const float x = player->position().x;
        frames(1);
        move.hold(right);
        fishing->update();
        if (player->position().x > x) firstMoving = f;
    }
    // The speed grows by half the boat speed each second. At a boat speed of 4 that is 0.0333 a
    // frame: ten frames give 0.333, still too slow, and the eleventh gives 0.367, so floor(10.5) +
    // 1 = 11.
    EXPECT_EQ(firstMoving, static_cast<int>(std::floor(0.35f / (speed * 0.5f / 60.0f))) + 1);

    for (int f = 0; f < 60; ++f) {
        frames(1);
        move.hold(right);
        fishing->update();
    }
    EXPECT_FLOAT_EQ(player->boat()->m_splashParticle->emissionRateOverTime(), 100.0f) << "splash while sailing";
    // Released: slows at half the top speed a second, still in Move while above 0.35.
    const float released = player->acceleration();
    frames(1);
    move.release();
    fishing->update();
    // One released frame takes off as much speed as one held frame adds.
    EXPECT_NEAR(player->acceleration(), released - speed * 0.5f / 60.0f, 1e-4f);
    EXPECT_EQ(state(), static_cast<int32_t>(eCase::Move));
    EXPECT_FLOAT_EQ(player->boat()->m_splashParticle->emissionRateOverTime(), 0.0f);
    while (state() == static_cast<int32_t>(eCase::Move) && engine::Time::frameCount() < 2000) {
        frames(1);
        move.release();
        fishing->update();
    }
    EXPECT_EQ(state(), static_cast<int32_t>(eCase::Idle));
    EXPECT_FLOAT_EQ(player->acceleration(), 0.0f);

    // The right end: clamped, speed dropped to 0, the refusal at every push past it (text 2021
    // and sound 11005); the left end stops silently.
    int refusals = 0;
    // The cast gives null for other message types, so only refusals are counted.
    tidewake::GameMsgManager::instance()->setObserver([&](const Zelkor::Msg& msg) {
        if (dynamic_cast<const tidewake::MsgUIPopDontMoveTriggerTextEffect*>(&msg)) ++refusals;
    });
    // Starts just short of the end, so that the boat soon runs into the clamp.
    player->setPosition({player->moveEndPosX() - 0.01f, player->position().y, player->position().z});
    current<tidewake::FishingStateMachineIdle>().pressMovePanel();
    auto& again = current<tidewake::FishingStateMachineMove>();
    for (int f = 0; f < 40; ++f) {
        frames(1);
        again.hold(right);
        fishing->update();
        EXPECT_LE(player->position().x, player->moveEndPosX());
    }
    EXPECT_FLOAT_EQ(player->position().x, player->moveEndPosX());
    // Hitting the end drops the speed to 0, so the next push needs the whole build-up again. If
    // the boat first moves on frame 11, 40 frames hold 40 / 11 = 3 refusals, by integer division.
    EXPECT_EQ(refusals, 40 / firstMoving) << "each push past the end builds up its speed again";
    EXPECT_GE(playing(11005), 1);
    player->setPosition({0.01f, player->position().y, player->position().z});
    refusals = 0;
    for (int f = 0; f < 40; ++f) {
        frames(1);
        again.hold(0.0f);
        fishing->update();
        EXPECT_GE(player->position().x, 0.0f);
    }
    EXPECT_FLOAT_EQ(player->position().x, 0.0f);
    EXPECT_EQ(refusals, 0);
}

TEST_F(FishingStateMachineTest, HoldingAtTheScreenMiddleAsksForNothing) {
    fishing->setStateCase(eCase::Move);
    auto& move = current<tidewake::FishingStateMachineMove>();
    frames(1);
    move.hold(static_cast<float>(engine::Screen::width()) * 0.5f);
    EXPECT_FLOAT_EQ(player->acceleration(), 0.0f);
    EXPECT_EQ(player->moveDirection(), tidewake::Player::MoveDirection::None);
}

TEST_F(FishingStateMachineTest, PowerMovesTheCastEndByTheLineLength) {
    struct Case {
        float power;
    };
    // With a line of 10 the ends lie 5, 15 and 7.5 units from the player. Going from 1 down to
    // 0.25 shows that each cast starts from the base offset again instead of adding to the last
    // one.
    for (const Case c : {Case{0.0f}, Case{1.0f}, Case{0.25f}}) {
        fishing->setStateCase(eCase::Idle);
        fishing->setStateCase(eCase::ControlPower);
        current<tidewake::FishingStateMachineControlPower>().release(c.power);
        EXPECT_NEAR(fishing->castingEndPointDummy()->position().x,
                    player->position().x + 5.0f + c.power * status().length(), 1e-3f)
            << c.power;
    }
}

}  // namespace

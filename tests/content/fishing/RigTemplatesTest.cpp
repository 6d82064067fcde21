// The rig's content playing in the Play scene as the game starts it: one cast through the
// fishing states at the fixed 1/60 s step, with the play camera's sizes at their times, the
// full-hold refusal and the sailing limit.
#include <gtest/gtest.h>

#include <cmath>

#include "content/fishing/RigTemplates.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/scenes/fishing/FishingStateMachineControlPower.h"
#include "game/scenes/fishing/FishingStateMachineIdle.h"
#include "game/scenes/fishing/FishingStateMachineMove.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIPopDontMoveTriggerTextEffect.h"
#include "game/windows/base/GameUIManager.h"
#include "tests/content/scenes/StartUpFixture.h"
#include "tests/support/Tutorials.h"

namespace {

using eCase = tidewake::FishingStateMachine::eCase;
using tidewake::FishHook;

class RigInPlayTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Preferences::setInt("Prol", 1);
        tidewake::GameTableManager::instance().initialize(nullptr);
        tidewake::User::instance().initialize();
        tidewake::User::instance().userInfo().setIsShowCartoon(true);
        engine::SceneManager::loadScene(0);
        ASSERT_TRUE(runUntil([] { return inPlayState(tidewake::PlayStateMachine::eCase::Idle) && !isLoading(); }, 30.0f));
        // A fresh player's gates (no daily gift over the rig) without the steps that stop time.
        testing_support::completeTutorials(
            {tidewake::eTutorial::First, tidewake::eTutorial::Reeling, tidewake::eTutorial::Chest});
        fishing = playScene()->fishingMgr();
        ASSERT_TRUE(fishing);
        ASSERT_EQ(fishing->getCurStateCase(), static_cast<int32_t>(eCase::Idle));
    }
    template <class State>
    State* current() {
        return dynamic_cast<State*>(fishing->stateMachine().curCase());
    }
    static float cameraSize() { return engine::Camera::main()->orthographicSize(); }
    static int framesOf(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }
    int64_t frame() const { return engine::Time::frameCount(); }
    // True when a shown text reads exactly that.
    static bool findText(const std::string& value) {
        for (const auto& text : engine::World::findObjectsOfType<engine::Text>())
            if (text->text() == value) return true;
        return false;
    }

    engine::Ref<tidewake::FishingManager> fishing;
};

TEST_F(RigInPlayTest, ACastThroughTheFishingStates) {
    tidewake::Player& player = *fishing->player();
    FishHook& hook = *player.fishHook();
    const tidewake::UserStatus& status = tidewake::User::instance().userStatus();
    frames(60);  // the hook settles under the rod tip

    // Idle: the press starts the power (the hold is empty).
    const float playerX = player.position().x;
    EXPECT_NEAR(fishing->castingEndPointDummy()->position().x, playerX + 5.0f, 1e-3f);
    current<tidewake::FishingStateMachineIdle>()->pressFishingButton();
    ASSERT_EQ(fishing->getCurStateCase(), static_cast<int32_t>(eCase::ControlPower));
    frames(30);

    // Release: the end point at x + 5 + power × length.
    const float power = 0.5f;
    const float hookX = hook.position().x;
    current<tidewake::FishingStateMachineControlPower>()->release(power);
    ASSERT_EQ(fishing->getCurStateCase(), static_cast<int32_t>(eCase::Casting));
    const engine::Vector3 end = fishing->castingEndPointDummy()->position();
    EXPECT_NEAR(end.x, playerX + 5.0f + power * status.length(), 1e-3f);

    // Wind-up: the camera closes in to 4.5 over 0.3 s, the hook drifts back, and the angler's
    // "casting" event at its authored time lets it fly.
    const int64_t released = frame();
    float minX = hookX;
    while (hook.curState() != static_cast<int32_t>(FishHook::eState::Casting) && frame() < released + 120) {
        frames(1);
        minX = std::fmin(minX, hook.position().x);
        if (frame() == released + framesOf(0.3f) + 1) {
            EXPECT_NEAR(cameraSize(), 4.5f, 1e-3f);
        }
    }
    const int64_t flying = frame();
    EXPECT_NEAR(static_cast<float>(flying - released) / 60.0f, tidewake::content::kCastingEventTime, 1.5f / 60.0f);
    EXPECT_LT(minX, hookX - 0.5f);

    // Flight of (segment - 1) × T / segment, landing with its splash sound, then reeling; the
    // camera out to 9.5 at 0.3 T, held for 0.4 T, in to 4.2 at 1.4 T.
    const float flight = hook.totalFlyTime();
    ASSERT_GT(flight, 0.3f);
    const int32_t segment = tidewake::GameSettings::instance().fishing().trajectory.segment;
    bool sawMax = false;
    int64_t landed = -1;
    float landedX = 0.0f;
    while (frame() < flying + framesOf(1.4f * flight) + 3) {
        frames(1);
        if (landed < 0 && fishing->getCurStateCase() == static_cast<int32_t>(eCase::Reeling)) {
            landed = frame();
            landedX = hook.position().x;
        }
        const int64_t at = frame() - flying;
        if (at == framesOf(0.3f * flight) + 1 || at == framesOf(0.65f * flight)) {
            EXPECT_NEAR(cameraSize(), 9.5f, 1e-3f) << at;
            sawMax = true;
        }
    }
    EXPECT_TRUE(sawMax);
    ASSERT_GE(landed, 0);
    EXPECT_NEAR(static_cast<float>(landed - flying) / 60.0f,
                static_cast<float>(segment - 1) * flight / static_cast<float>(segment), 2.0f / 60.0f);
    EXPECT_EQ(hook.curState(), static_cast<int32_t>(FishHook::eState::Reeling));
    EXPECT_NEAR(cameraSize(), 4.2f, 1e-3f);
    EXPECT_NEAR(landedX, end.x, 0.5f);
}

TEST_F(RigInPlayTest, AFullHoldRefusesTheCastWithItsText) {
    tidewake::User& user = tidewake::User::instance();
    ASSERT_GT(user.userStatus().maxCarry(), 0);
    while (user.userCarry().count() < user.userStatus().maxCarry()) user.userCarry().addFish(1);
    current<tidewake::FishingStateMachineIdle>()->pressFishingButton();
    EXPECT_EQ(fishing->getCurStateCase(), static_cast<int32_t>(eCase::Idle));
    frames(2);
    EXPECT_TRUE(tidewake::GameUIManager::instance()->windowCount() > 0);
    EXPECT_TRUE(findText(tidewake::StringHelper::get(2020)));
}

TEST_F(RigInPlayTest, SailingStopsAtTheEndWithTheRefusal) {
    tidewake::Player& player = *fishing->player();
    EXPECT_FLOAT_EQ(player.moveEndPosX(), tidewake::User::instance().userStatus().boatMove());
    int refusals = 0;
    tidewake::GameMsgManager::instance()->setObserver([&](const Zelkor::Msg& msg) {
        if (dynamic_cast<const tidewake::MsgUIPopDontMoveTriggerTextEffect*>(&msg)) ++refusals;
    });
    player.setPosition({player.moveEndPosX() - 0.5f, player.position().y, player.position().z});
    current<tidewake::FishingStateMachineIdle>()->pressMovePanel();
    auto* move = current<tidewake::FishingStateMachineMove>();
    ASSERT_NE(move, nullptr);
    for (int i = 0; i < 120; ++i) {
        move->hold(static_cast<float>(engine::Screen::width()));
        frames(1);
        ASSERT_LE(player.position().x, player.moveEndPosX());
    }
    EXPECT_FLOAT_EQ(player.position().x, player.moveEndPosX());
    EXPECT_GE(refusals, 1);
    EXPECT_EQ(tidewake::MsgUIPopDontMoveTriggerTextEffect::kTextId, 2021);
}

}  // namespace

/*
 * Checks the exchange between the game and its Android host. Requests go out as named host calls,
 * which the engine's bridge records; a reward comes back as a message to a named scene object and
 * runs the continuation stored with the last video request. That single pending continuation is
 * static state in RewardCallBackScripts, so it outlives scenes and has to be cleared between
 * tests. The remaining cases cover the play-time timer, the unit's network and the conversion of
 * time stamps.
 */
#include "game/services/ads/ADManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/AndroidBridge.h"
#include "engine/scene/SceneManager.h"
#include "game/services/ads/AdFacebook.h"
#include "game/services/ads/DellSpr.h"
#include "game/services/ads/RewardCallBackScripts.h"
#include "game/services/ads/TimeGame.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace tidewake {
namespace {

class ADManagerTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The tests' continuations capture local variables by reference. One left pending would
        // point at variables that are gone and could be run by a later test's reward.
        RewardCallBackScripts::clear();
        EngineTest::TearDown();
    }
    // The host's reply, delivered in the next frame.
    void reward() {
        // The receiver is found by object name and method name, which is why the first test pins
        // the name of the bridge object.
        engine::AndroidBridge::sendMessage(ADManager::ObjectName, ADManager::RewardCallBackMessage);
        frames(1);
    }
    std::vector<std::string> hostMethods() const {
        // Keeps call order and repeats, so a comparison also catches a request sent twice or out
        // of turn.
        std::vector<std::string> methods;
        for (const auto& call : engine::AndroidBridge::calls()) methods.push_back(call.method);
        return methods;
    }
};

TEST_F(ADManagerTest, TheBridgeIsOneKeptObjectNamedForTheHostsReply) {
    engine::Ref<ADManager> bridge = ADManager::Instance();
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->sceneObject().name(), "ShowADManager");
    EXPECT_EQ(ADManager::Instance().get(), bridge.get());
    frames(1);
    EXPECT_TRUE(log().contains("不可删除单例广告类生成完毕"));

    // A reward asked in one scene is paid in the next.
    engine::SceneManager::addToBuildList("AdsNext", [] {});
    std::vector<std::string> paid;
    bridge->SetAction([&] { paid.push_back("chest"); });
    engine::SceneManager::loadScene("AdsNext");
    frames(2);
    // The scene load has replaced the scene's objects. The reference still holds only because the
    // bridge is kept across loads, and without it the reward would have no receiver.
    ASSERT_TRUE(bridge);
    reward();
    EXPECT_EQ(paid, (std::vector<std::string>{"chest"}));
    EXPECT_TRUE(log().contains("ShowVideo激励调用成功"));
}

TEST_F(ADManagerTest, OneRewardPaysOneVideo) {
    engine::Ref<ADManager> bridge = ADManager::Instance();
    std::vector<std::string> paid;
    // A video that ended without a reward: the next request replaces its continuation.
    bridge->SetAction([&] { paid.push_back("a"); });
    bridge->SetAction([&] { paid.push_back("b"); });
    reward();
    EXPECT_EQ(paid, (std::vector<std::string>{"b"}));
    // A reward with nothing pending does nothing.
    reward();
    EXPECT_EQ(paid, (std::vector<std::string>{"b"}));
    // Both requests reached the host although just one was paid: replacing the continuation does
    // not hold back the second call.
    EXPECT_EQ(hostMethods(), (std::vector<std::string>{"ShowVideo", "ShowVideo"}));
}

TEST_F(ADManagerTest, AContinuationIsTakenOutBeforeItRuns) {
    engine::Ref<ADManager> bridge = ADManager::Instance();
    int thrown = 0, chained = 0;
    // One that throws is gone all the same.
    bridge->SetAction([&] {
        // Counted before the throw, so every run shows. Were the continuation removed only after
        // running, the exception would skip the removal and the second reward would raise the
        // count to 2.
        ++thrown;
        throw std::runtime_error("grant failed");
    });
    reward();
    reward();
    EXPECT_EQ(thrown, 1);
    // One that asks for the next video leaves only that one pending.
    bridge->SetAction([&] {
        ++chained;
        // Stores a new continuation while the first is still running. Clearing the slot after the
        // run would wipe this one out, and the count would stay at 1 instead of going from 1 to
        // 11.
        ADManager::Instance()->SetAction([&] { chained += 10; });
    });
    reward();
    EXPECT_EQ(chained, 1);
    reward();
    EXPECT_EQ(chained, 11);
    EXPECT_FALSE(RewardCallBackScripts::hasPending());
}

TEST_F(ADManagerTest, AContinuationOfADestroyedWindowIsSkipped) {
    engine::Ref<ADManager> bridge = ADManager::Instance();
    auto window = makeObject("UICarryWindow")->addComponent<testing_support::Probe>(trace, "window");
    int sold = 0;
    // The component passed first is the owner of the continuation: once it is destroyed, a reward
    // no longer runs the action.
    bridge->SetAction(engine::Ref<engine::Component>(window.get()), [&] { ++sold; });
    engine::World::destroy(window->sceneObject());
    frames(1);
    reward();
    EXPECT_EQ(sold, 0);
    // Skipping also uses up the entry, so it does not wait for another reward.
    EXPECT_FALSE(RewardCallBackScripts::hasPending());
}

TEST_F(ADManagerTest, RequestsNameTheHostMethodsAndFailSilently) {
    // A host method that throws: the call must still be recorded, the requests after it must go
    // out, and no error may be logged.
    engine::AndroidBridge::setHostMethod("ShowYS", [](const auto&) { throw std::runtime_error("host"); });
    ADManager::ShowYS();
    ADManager::ShowCtrl();
    ADManager::ShowPause();
    ADManager::ShowStartGame();
    ADManager::ShowDie();
    ADManager::ExitGame();
    makeObject("Clean")->addComponent<DellSpr>()->DellButton();
    // The host's names are not always those of the game's methods: ExitGame asks for "Exit" and
    // DellButton for "CleanPackageData".
    EXPECT_EQ(hostMethods(), (std::vector<std::string>{"ShowYS", "ShowCtrl", "ShowPause", "ShowStartGame",
                                                       "ShowDie", "Exit", "CleanPackageData"}));
    EXPECT_TRUE(errors().empty());
    for (const char* text : {"原生调用成功", "ShowCtrl调用成功", "ShowPause调用成功", "ShowStartGame调用成功",
                             "ShowDie调用成功", "退出游戏调用成功"})
        EXPECT_TRUE(log().contains(engine::LogType::Normal, text)) << text;
}

TEST_F(ADManagerTest, TimeGameAsksEveryTargetTimeOfPlayTime) {
    auto timer = makeObject("TimeGame")->addComponent<TimeGame>();
    timer->TargetTime = 1.0f;
    auto count = [] {
        int n = 0;
        // The comparison counts as 1 or 0, so n ends as the number of "Time" calls so far.
        for (const auto& call : engine::AndroidBridge::calls()) n += call.method == "Time";
        return n;
    };
    // Started in the first frame (play time 1/60): the step of play time 1.02 s is the first a
    // second later; it runs in frame 63.
    frames(62);
    EXPECT_EQ(count(), 0);
    frames(1);
    EXPECT_EQ(count(), 1);
    // Paused play time does not count.
    engine::Time::setTimeScale(0.0f);
    frames(120);
    EXPECT_EQ(count(), 1);
    engine::Time::setTimeScale(1.0f);
    // At 60 frames a second, 55 frames are about 0.92 s and the further 10 make 1.08 s, so the
    // second call has to fall about one second of play time after the first, with the pause left
    // out.
    frames(55);
    EXPECT_EQ(count(), 1);
    frames(10);
    EXPECT_EQ(count(), 2);
}

TEST_F(ADManagerTest, TheFacebookUnitNamesItsNetwork) {
    auto unit = makeObject("Unit")->addComponent<AdFacebook>();
    EXPECT_EQ(unit->comType(), Zelkor::AdsUnit::eCom::Facebook);
    EXPECT_EQ(unit->unitType(), Zelkor::AdsUnit::eUnit::None);
}

// Needs no fixture, as the conversions are static. Zero is 08:00 on 1 January 1970, so ten seconds
// past eight gives 10.
TEST(ADManagerTimeStamp, SecondsFromTheEpochAtEightAndBack) {
    EXPECT_EQ(ADManager::GetTimeStamp(engine::DateTime(1970, 1, 1, 8, 0, 10)), 10);
    EXPECT_EQ(ADManager::GetTimeStamp(engine::DateTime(1970, 1, 1, 8, 0, 0, 500)), 0);  // half to even
    // Together with the line above this fixes the rounding: 0.5 gives 0 and 1.5 gives 2. Cutting
    // off would give 0 and 1, rounding halves up 1 and 2.
    EXPECT_EQ(ADManager::GetTimeStamp(engine::DateTime(1970, 1, 1, 8, 0, 1, 500)), 2);
    // The year 9999 lies some 253 billion seconds after the epoch, far beyond 32 bits; the result
    // stops at the largest value instead of wrapping round.
    EXPECT_EQ(ADManager::GetTimeStamp(engine::DateTime(9999, 1, 1)), std::numeric_limits<int32_t>::max());
    // Text that is not a number is read as 0 seconds, without an exception.
    EXPECT_EQ(ADManager::GetDateTime("not a number"), ADManager::GetDateTime(0));
    EXPECT_EQ(ADManager::GetDateTime("60"), ADManager::GetDateTime(60));
}

}  // namespace
}  // namespace tidewake

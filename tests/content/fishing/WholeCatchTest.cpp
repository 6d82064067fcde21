// One whole catch in the shipped game: started from its build list into Play, a cast at a fixed
// power, a fish under the landing point that notices the sinking hook, follows and bites the
// last hit point of the bait, the line reeled in, the catch booked, and the fish back in the sea
// after its respawn time. The harness seeds the engine's random source and
// fixes the wall clock (which seeds the framework's generator), and every frame is 1/60 s.

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/player/user/User.h"
#include "game/fishing/map/Fish.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/map/FishingFieldMap.h"
#include "game/fishing/map/MapManager.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/fishing/FishingStateMachineControlPower.h"
#include "game/scenes/fishing/FishingStateMachineIdle.h"
#include "game/scenes/fishing/FishingStateMachineReeling.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgRespawnHangedFish.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "tests/content/scenes/StartUpFixture.h"
#include "tests/support/Tutorials.h"

namespace tidewake {
namespace {

using Case = FishingStateMachine::eCase;

class WholeCatchTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Preferences::setInt("Prol", 1);
        GameTableManager::instance().initialize(nullptr);
        User::instance().initialize();
        User::instance().userInfo().setIsShowCartoon(true);
        engine::SceneManager::loadScene(0);
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Idle) && !isLoading(); }, 30.0f));
        testing_support::completeTutorials();
        fishing = playScene()->fishingMgr();
        map = playScene()->mapMgr()->getFieldMap<FishingFieldMap>();
        ASSERT_TRUE(fishing && map);
        hook = fishing->player()->fishHook();
    }
    Case state() const { return static_cast<Case>(fishing->getCurStateCase()); }
    template <class S>
    S& current() {
        return *dynamic_cast<S*>(fishing->stateMachine().curCase());
    }
    engine::Ref<FishingManager> fishing;
    engine::Ref<FishingFieldMap> map;
    engine::Ref<FishHook> hook;
};

TEST_F(WholeCatchTest, CastBiteReelLandBookAndRespawn) {
    User& user = User::instance();
    // A bait-grade lure on the line: it is used up when the line comes in.
    user.userOptionItem().acquire(7, 1);
    ASSERT_TRUE(user.userOptionItem().equip(eAbilityType::BaitGrade, 7));
    // Idle refilled the bait; two earlier attacks leave its last hit point.
    user.userStatus().setDamage();
    user.userStatus().setDamage();
    ASSERT_EQ(user.userStatus().curBaitHp(), 1);

    // The cast: press, then release at power 0.5 (5 + 0.5 x line length beyond the player).
    ASSERT_EQ(state(), Case::Idle);
    current<FishingStateMachineIdle>().pressFishingButton();
    frames(20);
    current<FishingStateMachineControlPower>().release(0.5f);
    const engine::Vector3 landing = fishing->castingEndPointDummy()->position();
    ASSERT_TRUE(runUntil([&] { return state() == Case::Reeling; }, 10.0f));

    // A sand sprat of the cove, put under the landing point, patrolling.
    engine::Ref<Fish> fish;
    for (const auto& f : map->fishes())
        if (f->tableId() == 1 && !fish) fish = f;
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->target().get(), hook.get()) << "the map gave its fish the rig's hook";
    fish->sceneObject().setActive(true);
    fish->transform().setPosition(engine::Vector3(landing.x - 1.5f, -2.0f, 0.0f));
    fish->setStateCase(Fish::eState::Patrol);

    ASSERT_TRUE(runUntil([&] { return fish->getCurStateCase() == Fish::eState::Follow; }, 10.0f)) << "notices the hook";
    ASSERT_TRUE(runUntil([&] { return fish->getCurStateCase() != Fish::eState::Follow; }, 20.0f));
    ASSERT_EQ(fish->getCurStateCase(), Fish::eState::Bite);
    EXPECT_EQ(hook->hangedFish().get(), fish.get());
    EXPECT_EQ(fish->transform().parent().get(), hook->m_hangedDummy.get()) << "hangs on the hook";
    EXPECT_EQ(user.userStatus().curBaitHp(), 0);

    // Holding reel until the rod tip is as high above the water as the hook is far from it.
    ASSERT_EQ(state(), Case::Reeling);
    auto& reeling = current<FishingStateMachineReeling>();
    for (int i = 0; i < 60 * 60 && state() == Case::Reeling; ++i) {
        reeling.reel(i == 0, true, false);
        frames(1);
    }
    ASSERT_EQ(state(), Case::ReelingEnd);
    EXPECT_FALSE(user.userOptionItem().isEquip(eAbilityType::BaitGrade)) << "the lure is spent";
    EXPECT_EQ(user.userInfo().caughtFishCount(), 1);
    EXPECT_FALSE(user.userCatalog().containFish(1));
    frames(55);
    EXPECT_EQ(state(), Case::ReelingEnd) << "the catch window waits a second";
    frames(10);
    EXPECT_TRUE(user.userCatalog().containFish(1)) << "booked with the fish's table id";
    EXPECT_EQ(state(), Case::Idle);

    // Keeping the fish sends it back to the sea map, hidden until its respawn time has passed.
    GameMsgManager::post<MsgRespawnHangedFish>();  // the catch window's keep
    EXPECT_FALSE(hook->hangedFish()) << "the hook's hold is cleared for the next catch";
    EXPECT_FALSE(fish->sceneObject().activeSelf());
    EXPECT_EQ(fish->getCurStateCase(), Fish::eState::None);
    EXPECT_EQ(fish->transform().parent().get(), &map->transform());
    ASSERT_NE(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnFish, fish->uid()), nullptr);
    // The scheduler counts the play's own time from the wall-clock start of the work.
    int waited = 0;
    while (waited < 70 * 60 && fish->getCurStateCase() == Fish::eState::None) {
        frames(1);
        ++waited;
    }
    const float seconds = static_cast<float>(waited) / 60.0f;
    EXPECT_NEAR(seconds, fish->respawnTime(), 1.5f) << "back after its respawn time";
    EXPECT_EQ(fish->getCurStateCase(), Fish::eState::Patrol);
    EXPECT_EQ(fish->transform().position(), fish->lifeAreaPoint()) << "at its life point";
    frames(1);
    EXPECT_EQ(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnFish, fish->uid()), nullptr)
        << "the ended work is gone";
}

}  // namespace
}  // namespace tidewake

namespace tidewake {
namespace {

TEST_F(WholeCatchTest, AFishAwaitingItsRespawnStaysHiddenAcrossAMapReload) {
    engine::Ref<Fish> fish = map->fishes().front();
    const int32_t uid = fish->uid();
    fish->reserveRespawn();
    playScene()->mapMgr()->setMap(1);  // back from the aquarium or another map
    frames(1);
    EXPECT_FALSE(fish) << "the old map is gone with its fish";
    engine::Ref<FishingFieldMap> reloaded = playScene()->mapMgr()->getFieldMap<FishingFieldMap>();
    ASSERT_TRUE(reloaded);
    engine::Ref<Fish> again = reloaded->getFish(uid);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getCurStateCase(), Fish::eState::None) << "its respawn is still pending";
    EXPECT_FALSE(again->sceneObject().activeSelf());
    ASSERT_TRUE(runUntil([&] { return again->getCurStateCase() == Fish::eState::Patrol; }, 70.0f));
    EXPECT_TRUE(again->sceneObject().activeSelf()) << "the work found the fish of the new map by its uid";
}

}  // namespace
}  // namespace tidewake

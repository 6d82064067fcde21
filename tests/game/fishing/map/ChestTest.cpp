/*
 * Covers a chest's life at sea: drawing its reward, being picked up, and coming back. Reward tests
 * call the static draw directly, while pick-up tests move tagged bodies onto a real chest and run
 * frames so that the contact is noticed. A successful touch hides the chest, adds an entry to the
 * user's store and schedules a return under the chest's uid; with a full store none of this
 * happens and a text message is sent instead.
 */
#include "game/fishing/map/Chest.h"

#include <gtest/gtest.h>

#include "content/fishing/ChestBuilder.h"
#include "engine/resources/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIPopTriggerTextEffect.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "tests/game/fishing/FishingTest.h"

namespace tidewake {
namespace {

class ChestTest : public fishing_test::FishingTest {};

TEST_F(ChestTest, RewardsAreDrawnFromTheChestsRowAndBadKindsGiveNothing) {
    // The draw is random, so it is repeated to test the range: 35 to 99 for silver.
    for (int i = 0; i < 50; ++i) {
        Chest::Reward silver;
        ASSERT_TRUE(Chest::drawReward(eChest::Silver, silver));
        EXPECT_GE(silver.rewardCount, 35);
        EXPECT_LT(silver.rewardCount, 100) << "the maximum is excluded";
        EXPECT_EQ(silver.itemId, 0);
    }
    Chest::Reward none;
    EXPECT_FALSE(Chest::drawReward(eChest::None, none));
    // A value outside the named kinds must be refused like None, by a false return and a logged
    // error.
    EXPECT_FALSE(Chest::drawReward(static_cast<eChest>(7), none));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Chest 0 has no chest row")) << "logged, never dereferenced";
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Chest 7 has no chest row"));
}

TEST_F(ChestTest, RespawnShowsTheChestWhereItWoke) {
    engine::Template tmpl{"Test/Chest", [] {
                              return engine::Ref<engine::SceneObject>(
                                  &content::buildChest(eChest::Gold, 4, engine::Vector3(12.0f, 0.0f, 0.0f))->sceneObject());
                          }};
    engine::Ref<Chest> chest = engine::instantiate(tmpl)->getComponent<Chest>();
    // The chest is hidden and moved away first, so the checks below can pass only if respawn
    // itself restores both the active flag and the position it woke at.
    chest->sceneObject().setActive(false);
    chest->transform().setPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    chest->respawn();
    EXPECT_TRUE(chest->sceneObject().activeSelf());
    EXPECT_EQ(chest->transform().position(), engine::Vector3(12.0f, 0.0f, 0.0f));
    EXPECT_EQ(chest->uid(), 4);
}

}  // namespace
}  // namespace tidewake

namespace tidewake {
namespace {

// Chests at sea touched by a tagged body: the hook or the boat.
class ChestPickUpTest : public ChestTest {
protected:
    void SetUp() override {
        ChestTest::SetUp();
        User::instance().initialize();
        // The template is kept as a member so that it lives as long as the fixture, not just
        // through this call.
        tmpl = std::make_unique<engine::Template>(engine::Template{"Test/Chest", [] {
            return engine::Ref<engine::SceneObject>(
                &content::buildChest(eChest::Silver, 3, engine::Vector3(5.0f, 0.0f, 0.0f))->sceneObject());
        }});
        chest = engine::instantiate(*tmpl)->getComponent<Chest>();
    }
    // A body with that tag, away from the chest.
    engine::Ref<engine::SceneObject> toucher(std::string_view tag) {
        engine::Ref<engine::SceneObject> object = makeObject(std::string(tag));
        object->setTag(std::string(tag));
        object->transform().setPosition(engine::Vector3(-5.0f, 0.0f, 0.0f));
        object->addComponent<engine::BoxCollider>()->setSize(engine::Vector3(0.5f, 0.5f, 0.5f));
        engine::Ref<engine::Rigidbody> body = object->addComponent<engine::Rigidbody>();
        // Gravity is off and the body kinematic, so it stays exactly where touch and leave put it.
        body->setUseGravity(false);
        body->setIsKinematic(true);
        return object;
    }
    void touch(engine::Ref<engine::SceneObject> object) {
        // Puts the body right onto the chest; the frames that follow let the physics step report
        // the contact.
        object->transform().setPosition(chest->transform().position());
        frames(2);
    }
    void leave(engine::Ref<engine::SceneObject> object) {
        // Goes back to the starting point, 10 units from the chest at x 5, and runs frames so that
        // the contact ends before another touch.
        object->transform().setPosition(engine::Vector3(-5.0f, 0.0f, 0.0f));
        frames(2);
    }
    static int32_t held() { return static_cast<int32_t>(User::instance().userChest().getEnumerator().size()); }
    std::unique_ptr<engine::Template> tmpl;
    engine::Ref<Chest> chest;
};

TEST_F(ChestPickUpTest, TheHookOrTheBoatTakesTheChestIntoTheStoreAndItsReturnIsScheduled) {
    engine::Ref<engine::SceneObject> other = toucher("Untagged");
    touch(other);
    EXPECT_TRUE(chest->sceneObject().activeSelf()) << "only the hook and the boat pick chests up";

    engine::Ref<engine::SceneObject> hook = toucher("Hook");
    touch(hook);
    EXPECT_FALSE(chest->sceneObject().activeSelf());
    ASSERT_EQ(held(), 1);
    const auto& stored = User::instance().userChest().getEnumerator().begin()->second;
    EXPECT_EQ(stored.tableId, static_cast<int32_t>(eChest::Silver));
    EXPECT_GE(stored.rewardCount, 35);
    EXPECT_LT(stored.rewardCount, 100);
    // 3 is the uid the chest was built with in SetUp.
    ScheduleWork* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnChest, 3);
    ASSERT_NE(work, nullptr) << "the return is keyed by the chest's uid";

    // The hook still lies on the chest here. No frame runs before leave moves it away, so the hook
    // does not take the chest a second time and the count below ends at 2.
    chest->respawn();
    leave(hook);
    engine::Ref<engine::SceneObject> boat = toucher("Boat");
    touch(boat);
    EXPECT_FALSE(chest->sceneObject().activeSelf()) << "the boat takes it as well";
    EXPECT_EQ(held(), 2);
}

TEST_F(ChestPickUpTest, AFullStoreLeavesTheChestAndSaysSoAtEveryTouch) {
    int32_t uid = 0;
    // Fills the store until acquireChest refuses, so the test needs no fixed capacity.
    while (User::instance().userChest().acquireChest(1, uid, 0, 100)) {
    }
    const int32_t full = held();
    ASSERT_GT(full, 0);
    int32_t texts = 0;
    // The observer holds a reference to the local counter, so it is removed again at the end of
    // the test, before the counter goes out of scope.
    GameMsgManager::instance()->setObserver([&](const Zelkor::Msg& msg) {
        if (dynamic_cast<const MsgUIPopTriggerTextEffect*>(&msg)) ++texts;
    });
    engine::Ref<engine::SceneObject> hook = toucher("Hook");
    touch(hook);
    EXPECT_TRUE(chest->sceneObject().activeSelf()) << "the chest stays where it is";
    EXPECT_EQ(held(), full);
    // The touch lasts two frames yet gives one text: the message belongs to the start of a
    // contact, not to its duration.
    EXPECT_EQ(texts, 1);
    leave(hook);
    touch(hook);
    EXPECT_EQ(texts, 2) << "text 2014 again at the next touch";
    // A chest that was not taken must not have a return scheduled.
    EXPECT_EQ(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnChest, 3), nullptr);
    GameMsgManager::instance()->setObserver({});
}

}  // namespace
}  // namespace tidewake

// The messages of the player's gear acting on the play scene's rig.

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/player/user/User.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/Boat.h"
#include "game/fishing/rig/BoatModel.h"
#include "game/fishing/rig/Crew.h"
#include "game/fishing/rig/CrewModel.h"
#include "game/fishing/rig/Player.h"
#include "tests/content/scenes/StartUpFixture.h"

namespace tidewake {
namespace {

class RigMessagesTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        // Stored before scene 0 loads, so code that reads "Prol" during the load already finds 1.
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        // Both conditions must hold, because the rig is read straight after. If the wait fails,
        // the assert leaves SetUp before playScene() is used, and the test body does not run.
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        rig = playScene()->fishingMgr()->player();
        ASSERT_TRUE(rig);
    }
    engine::Ref<Player> rig;
};

TEST_F(RigMessagesTest, EquippingBoatAndCrewRebuildsTheRig) {
    User& user = User::instance();
    // Taken before equipping, so the later comparison proves that the model was replaced and not
    // merely that one exists.
    const engine::Ref<BoatModel> oldBoat = rig->boat()->m_boatModel;
    user.userBoat().acquire(2);
    user.userBoat().equip(2);
    frames(1);
    EXPECT_TRUE(rig->boat()->m_boatModel);
    EXPECT_NE(rig->boat()->m_boatModel.get(), oldBoat.get());

    user.userCrew().acquire(3);
    user.userCrew().equip(3);
    frames(1);
    const engine::Ref<engine::Rigidbody> rodEnd = rig->crew()->rodEndRigidbody();
    ASSERT_TRUE(rodEnd);
    // Compared by address: a joint left on the former angler's body would still have a connected
    // body, but not this one.
    EXPECT_EQ(rig->fishHook()->m_configurableJoint->connectedBody().get(), rodEnd.get())
        << "the hook hangs from the new angler's rod end";
}

TEST_F(RigMessagesTest, AnEquippedBaitGradeSetsTheBaitSize) {
    User& user = User::instance();
    user.userOptionItem().acquire(8, 1);  // bait grade 2
    user.userOptionItem().equip(eAbilityType::BaitGrade, 8);
    // No frame runs between equip and this check, so the new size has to be in place when equip
    // returns.
    EXPECT_EQ(user.userStatus().eBaitSize(), eSizeType::Large);
    user.userOptionItem().acquire(1, 1);  // bait guard
    user.userOptionItem().equip(eAbilityType::BaitGuard, 1);
    EXPECT_TRUE(rig->fishHook()->m_objBaitGuard->activeSelf());
    user.userOptionItem().unequip(eAbilityType::BaitGuard);
    // Unequipping names only the ability, not the item, and hides the guard object within the same
    // call.
    EXPECT_FALSE(rig->fishHook()->m_objBaitGuard->activeSelf());
}

}  // namespace
}  // namespace tidewake

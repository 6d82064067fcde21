// The catch-result and hold windows in the play scene: the hooked fish, the port and the sea.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/device/AndroidBridge.h"
#include "engine/prefs/Preferences.h"
#include "game/player/user/User.h"
#include "game/fishing/map/Fish.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/rig/Boat.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/messages/PlaySceneTarget.h"
#include "game/services/ads/ADManager.h"
#include "game/services/names/eWindow.h"
#include "game/services/ads/RewardCallBackScripts.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/carry/UICarryWindow.h"
#include "game/windows/catch/UISuccessWindow.h"
#include "tests/content/scenes/StartUpFixture.h"

namespace tidewake {
namespace {

// Runs the windows inside the loaded play scene, with its real player, boat, hook and port,
// because the outcome of a catch or a sale depends on them here. Video rewards are played by hand
// through reward().
class CatchInPlayTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        // Set before the scene loads, so that the scene starts with this value already in place.
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        // A failed wait here ends SetUp, and GoogleTest then skips the test body, so no test
        // touches a half-loaded scene.
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        // Leaves the opening cartoon state directly instead of playing it through; the tests start
        // from Idle.
        playScene()->setStateCase(PlayStateMachine::eCase::Idle);
        frames(2);
    }
    void TearDown() override {
        // The reward callbacks are static and would outlive the test: one left pending could be
        // answered by a later test's reward().
        RewardCallBackScripts::clear();
        StartUpFixture::TearDown();
    }
    static GameUIManager& ui() { return *GameUIManager::instance(); }
    // Delivers the reward reply by object and message name over the Android bridge, then runs one
    // frame before the caller checks its effects.
    void reward() {
        engine::AndroidBridge::sendMessage(ADManager::ObjectName, ADManager::RewardCallBackMessage);
        frames(1);
    }
};

// Covers the other choice on a catch: the fish's size becomes the bait, the hook lets go, and the
// hold stays empty because a fish is either kept or used.
TEST_F(CatchInPlayTest, UsedAsBaitTheHookedFishSetsTheBaitAndIsReleased) {
    FishHook* hook = currentPlayer()->fishHook().get();
    engine::Ref<Fish> fish = engine::World::findAnyObjectOfType<Fish>();
    ASSERT_TRUE(hook && fish);
    hook->setHangedFish(fish);
    // Tutorial 300 is the one after which the success window shows its bait button beside the keep
    // button.
    User::instance().userTutorial().complete(300);
    auto data = std::make_shared<UISuccessWindowCreateData>();
    // The window is told the fish by table id, which must match the one on the hook: the bait size
    // is compared with that fish below.
    data->tableId = fish->tableId();
    ui().openSuccessWindow(data);
    frames(24);
    ui().getWindowByPath<UISuccessWindow>(std::string(eWindow::SuccessWindow))->onUseBait();
    frames(24);
    EXPECT_EQ(User::instance().userStatus().eBaitSize(), fish->eSizeType());
    EXPECT_FALSE(hook->hangedFish());  // released, its respawn booked
    EXPECT_EQ(User::instance().userCarry().count(), 0);
    EXPECT_TRUE(ui().isOpenedByPath(std::string(eWindow::ToastWindow)));
    EXPECT_TRUE(exceptions().empty());
}

// The sale offered depends on whether the boat's bounds overlap the port's trigger area. The same
// window is checked on both sides of that border.
TEST_F(CatchInPlayTest, InPortThePlainSaleAtSeaTheSaleAfterAReward) {
    User& user = User::instance();
    user.userCarry().addFish(1);
    ui().openCarryWindow(std::make_shared<UIGameWindowCreateData>());
    frames(24);
    engine::Ref<UICarryWindow> carry = ui().getWindowByPath<UICarryWindow>(std::string(eWindow::CarryWindow));
    ASSERT_TRUE(carry);
    FishingManager* fishing = currentFishingManager().get();
    const bool inPort = currentPlayer()->boat()->bounds().intersects(fishing->portAreaTrigger()->bounds());
    ASSERT_TRUE(inPort);  // the game starts in port
    EXPECT_TRUE(carry->m_btnSell->sceneObject().activeSelf());
    EXPECT_FALSE(carry->m_btnAdsSell->sceneObject().activeSelf());

    // Out at sea: only the video sale.
    Player* player = currentPlayer();
    // Moves the player 400 units along x; the assertion below proves that the boat went along and
    // cleared the port area.
    player->transform().setPosition(player->transform().position() + engine::Vector3(400.0f, 0.0f, 0.0f));
    ASSERT_FALSE(player->boat()->bounds().intersects(fishing->portAreaTrigger()->bounds()));
    // Setting the Sell mode again makes the window choose its buttons for the boat's new place.
    carry->setMode(UICarryWindow::eMode::Sell);
    EXPECT_FALSE(carry->m_btnSell->sceneObject().activeSelf());
    EXPECT_TRUE(carry->m_btnAdsSell->sceneObject().activeSelf());
    const int64_t gold = user.userCurrency().gold();
    carry->onAdsSell();
    EXPECT_EQ(user.userCarry().count(), 1);  // nothing before the reward
    reward();
    EXPECT_EQ(user.userCarry().count(), 0);
    // Fish 1 sells for 12 and the starting crew member adds no bonus, so the reward pays exactly
    // 12.
    EXPECT_EQ(user.userCurrency().gold(), gold + 12);
    reward();  // a second reply pays nothing
    EXPECT_EQ(user.userCurrency().gold(), gold + 12);
}

}  // namespace
}  // namespace tidewake

/*
 * Checks that blurring the play camera and stopping time go together, first through the message
 * itself and then through a window that uses blur. SetUp loads the game as far as the play scene
 * and keeps its camera controller. The tests then compare isBlurred with the global time scale
 * after each step.
 */
#include "game/services/messages/MsgSetActiveBlur.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "game/fishing/camera/CameraController.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/player/user/User.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/chest/UIChestInfoWindowCreateData.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/scenes/StartUpFixture.h"
#include "tests/support/ScopedTemplate.h"

namespace tidewake {
namespace {

class MsgSetActiveBlurTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        engine::Preferences::setInt("Prol", 1);
        engine::SceneManager::loadScene(0);
        // The camera is looked up only once the play scene is reached and its loading is over.
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Cartoon) && !isLoading(); }));
        camera = engine::World::findAnyObjectOfType<CameraController>();
        ASSERT_TRUE(camera);
    }
    static GameUIManager& ui() { return *GameUIManager::instance(); }
    engine::Ref<CameraController> camera;
};

TEST_F(MsgSetActiveBlurTest, BlurStopsTimeOnceAndItsEndRestoresIt) {
    GameMsgManager::post<MsgSetActiveBlur>(true);
    EXPECT_TRUE(camera->isBlurred());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // 0.5 serves as a marker: a second blur that stopped time again would turn it into 0.
    engine::Time::setTimeScale(0.5f);
    GameMsgManager::post<MsgSetActiveBlur>(true);  // already blurred: nothing
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    GameMsgManager::post<MsgSetActiveBlur>(false);
    EXPECT_FALSE(camera->isBlurred());
    // The end of the blur sets the scale to 1; it does not keep the 0.5 set in between.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MsgSetActiveBlurTest, ABlurredWindowBlursThePlaySceneAndItsCloseEndsIt) {
    playScene()->setStateCase(PlayStateMachine::eCase::Idle);
    ui().openToastWindow("Hold is full");  // no blur
    EXPECT_FALSE(camera->isBlurred());
    frames(120);
    auto chest = std::make_shared<UIChestInfoWindowCreateData>();
    chest->tableId = 1;
    ASSERT_TRUE(User::instance().userChest().acquireChest(chest->tableId, chest->uid, 0, 150));
    ui().openChestInfoWindow(chest);
    EXPECT_TRUE(camera->isBlurred());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    frames(20);  // the fade-in runs on unscaled time
    ui().getWindowByPath<UIGameWindow>("UI/Window/UIChestInfoWindow/UIChestInfoWindow")->onClose();
    // Checked with no frame in between: onClose itself ends the blur, before the window has gone.
    EXPECT_FALSE(camera->isBlurred());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    frames(20);
    EXPECT_EQ(ui().windowCount(), 0);
}

}  // namespace
}  // namespace tidewake

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/player/user/User.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/windows/effect/UICommonEffect.h"
#include "game/windows/hud/UIPlayBottom.h"
#include "game/windows/hud/UIPlayFishingButton.h"
#include "game/windows/hud/UIPlayInfo.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/windows/hud/UIPlayTop.h"
#include "game/windows/tutorial/ClickTutorial.h"
#include "game/windows/tutorial/FocusTapTutorial.h"
#include "game/windows/tutorial/MoveTutorial.h"
#include "game/windows/tutorial/ObserveFishTutorial.h"
#include "game/windows/tutorial/TapTutorial.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/catch/UISuccessWindow.h"
#include "tests/content/scenes/StartUpFixture.h"
#include "tests/support/Tutorials.h"

namespace {

using tidewake::PlayStateMachine;
using tidewake::TutorialManager;

// The shipped tutorial steps in the running game, from a fresh player's first start.
class TutorialTemplatesTest : public content_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        startAndAccept();
        ASSERT_TRUE(runUntil([] { return inPlayState(PlayStateMachine::eCase::Idle) && !isLoading(); }, 30.0f));
        ui = playScene()->getUI<tidewake::UIPlayScene>();
        boat = playScene()->fishingMgr()->player();
        ASSERT_TRUE(ui && boat);
    }
    static engine::Ref<tidewake::Tutorial> step() { return TutorialManager::instance().current(); }
    static int32_t stepId() { return step() ? step()->tableId() : 0; }
    static bool cleared(int32_t id) { return tidewake::User::instance().userTutorial().isCompleted(id); }
    testing_support::UiInput touch() { return testing_support::UiInput(player(), input()); }
    // Waits until the tap step showing takes taps, then taps its catcher; true when the step
    // after it (or none) is current within 5 s.
    bool tapThrough() {
        const int32_t id = stepId();
        engine::Ref<tidewake::TapTutorial> tap = step().as<tidewake::TapTutorial>();
        if (!tap || !runUntil([&] { return tap && tap->isDoneTapDelay(); }, 5.0f)) return false;
        touch().click(*tap->m_block);
        return runUntil([&] { return stepId() != id; }, 5.0f);
    }

    engine::Ref<tidewake::UIPlayScene> ui;
    engine::Ref<tidewake::Player> boat;
};

TEST_F(TutorialTemplatesTest, AFirstStartWalksTheChainFromWelcomeToTheFishingButton) {
    ASSERT_EQ(stepId(), 1);
    EXPECT_TRUE(step().as<tidewake::TapTutorial>());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the welcome stops time";

    ASSERT_TRUE(tapThrough());
    EXPECT_TRUE(cleared(1));
    bool tapEffect = false;
    for (const auto& effect : engine::World::findObjectsOfType<tidewake::UICommonEffect>())
        tapEffect = tapEffect || (effect && effect->sceneObject().name().find("TapEffect") != std::string::npos);
    EXPECT_TRUE(tapEffect) << "a tap leaves its ring";

    // Sailing: the step ends in the frame the boat passes x 2 and lets go of the move panel.
    ASSERT_EQ(stepId(), 2);
    ASSERT_TRUE(step().as<tidewake::MoveTutorial>());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(runUntil([] { return !step()->isDelay() && !step()->isTweening(); }, 5.0f));
    const engine::Vector2 centre = *testing_support::UiInput::centerOf(*ui->uiMoveTouchPanel());
    const engine::Vector2 right{centre.x + static_cast<float>(engine::Screen::width()) * 0.35f, centre.y};
    input().pointerDown(right);
    ASSERT_TRUE(runUntil([] { return cleared(2); }, 20.0f));
    EXPECT_GE(boat->position().x, tidewake::MoveTutorial::kCompletePosX);
    EXPECT_FALSE(ui->uiMoveTouchPanel()->isPointerDowned()) << "the move panel is reset";
    input().pointerUp(right);

    // The camera tour over the fish, once the boat has slowed: the HUD hides and the camera target
    // follows the path, then both come back.
    ASSERT_TRUE(runUntil([] { return stepId() == 3; }, 5.0f));
    ASSERT_TRUE(step().as<tidewake::ObserveFishTutorial>());
    engine::Transform& target = *boat->defaultCameraDummy();
    ASSERT_TRUE(runUntil([] { return engine::World::find("TutorialObservePathRootDummy").isValid(); }, 20.0f));
    EXPECT_LE(boat->acceleration(), tidewake::ObserveFishTutorial::kWaitAcceleration);
    const engine::Vector3 home = engine::World::find("TutorialObservePathRootDummy")->transform().position();
    frames(60);
    EXPECT_FALSE(ui->mainCanvas()->enabled()) << "the HUD hides for the tour";
    EXPECT_GT((target.position() - home).magnitude(), 0.5f) << "the camera target is on the path";
    ASSERT_TRUE(runUntil([] { return cleared(3); }, 10.0f));
    // Back where it was (the boat's bobbing, restarted, moves it a little).
    EXPECT_LT((target.position() - home).magnitude(), 0.1f);
    ASSERT_TRUE(runUntil([] { return stepId() != 3; }, 5.0f));
    EXPECT_FALSE(engine::World::find("TutorialObservePathRootDummy").isValid());
    frames(40);
    EXPECT_TRUE(ui->mainCanvas()->enabled());

    // The fishing button's two steps: focused on its place, and it shows once the second is done.
    ASSERT_EQ(stepId(), 4);
    ASSERT_TRUE(step().as<tidewake::FocusTapTutorial>());
    tidewake::UIPlayFishingButton& button = *ui->uiPlayBottom()->uiPlayFishingButton();
    ASSERT_TRUE(runUntil([] { return !step()->isDelay() && !step()->isTweening(); }, 5.0f));
    EXPECT_LT((step()->blockCircle()->position() - button.transform().position()).magnitude(), 1e-3f);
    EXPECT_FALSE(button.sceneObject().activeSelf());
    ASSERT_TRUE(tapThrough());
    ASSERT_EQ(stepId(), 5);
    EXPECT_FALSE(button.sceneObject().activeSelf());
    ASSERT_TRUE(tapThrough());
    EXPECT_FALSE(TutorialManager::instance().isRunning()) << "row 5 ends the chain";
    EXPECT_TRUE(cleared(5));
    EXPECT_TRUE(button.sceneObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(exceptions().empty());
}

// The first catch window: the keep button is lit above the overlay and its click keeps the fish,
// then two taps later the rest of the HUD shows.
TEST_F(TutorialTemplatesTest, TheFirstCatchWindowLightsKeepAndTheChainOpensTheHud) {
    testing_support::completeTutorials({tidewake::eTutorial::First});
    auto data = std::make_shared<tidewake::UISuccessWindowCreateData>();
    data->tableId = 1;
    tidewake::GameUIManager::instance()->openSuccessWindow(data);
    ASSERT_EQ(stepId(), 300);
    engine::Ref<tidewake::ClickTutorial> click = step().as<tidewake::ClickTutorial>();
    ASSERT_TRUE(click && click->m_button);
    EXPECT_EQ(click->m_button->sceneObject().name(), "BtnCarry");
    ASSERT_TRUE(runUntil([] { return !step()->isDelay() && !step()->isTweening(); }, 5.0f));
    frames(30);
    ASSERT_TRUE(testing_support::UiInput::isHittable(*click->m_button)) << "lit above the overlay";
    const int32_t onBoard = tidewake::User::instance().userCarry().count();
    touch().click(*click->m_button);
    ASSERT_TRUE(runUntil([] { return stepId() == 301; }, 5.0f));
    EXPECT_EQ(tidewake::User::instance().userCarry().count(), onBoard + 1) << "the button's own action ran";
    ASSERT_TRUE(tapThrough());
    ASSERT_EQ(stepId(), 302);
    EXPECT_FALSE(ui->uiPlayTop()->uiPlayInfo()->sceneObject().activeSelf());
    ASSERT_TRUE(tapThrough());
    EXPECT_FALSE(TutorialManager::instance().isRunning());
    frames(40);
    EXPECT_TRUE(ui->uiPlayTop()->uiPlayInfo()->sceneObject().activeSelf()) << "the top panel shows with its info";
    EXPECT_TRUE(ui->uiPlayBottom()->m_objWindowButtons->activeSelf());
}

}  // namespace

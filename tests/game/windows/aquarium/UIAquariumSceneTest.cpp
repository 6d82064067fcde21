/*
 * Checks two behaviours of the aquarium HUD: when its initialization starts the tutorial, and how
 * its main canvas is hidden and shown, with and without a fade. Both tests call the fixture's HUD
 * object directly; the canvas test steps frames and reads the enabled flag and the alpha in
 * between.
 */
#include "game/windows/aquarium/UIAquariumScene.h"

#include <gtest/gtest.h>

#include "game/windows/tutorial/TutorialManager.h"
#include "tests/game/windows/aquarium/AquariumHudFixture.h"

namespace aquarium_test {
namespace {

class UIAquariumSceneTest : public AquariumHudFixture {
protected:
    static float canvasAlpha(const engine::Canvas& canvas) {
        // A canvas without a CanvasGroup counts as opaque, so 1 can mean a finished fade or no
        // group.
        auto group = canvas.sceneObject().getComponent<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    }
};

TEST_F(UIAquariumSceneTest, TheAquariumTutorialRunsOnlyWithAFishInTheAquarium) {
    user().userTutorial().initialize();
    user().userTutorial().updateCompletedAll();
    hud->initialize();
    EXPECT_FALSE(tidewake::TutorialManager::instance().isRunning()) << "no fish yet";
    EXPECT_TRUE(hud->m_uiAreaTitle->sceneObject().activeSelf());
    EXPECT_EQ(hud->m_uiAreaTitle->m_text->text(), tidewake::StringHelper::get(tidewake::eString::Aquarium));

    aquarium().addFish(1, kBigFish);
    hud->initialize();
    ASSERT_TRUE(tidewake::TutorialManager::instance().isRunning());
    EXPECT_EQ(tidewake::TutorialManager::instance().current()->tableId(), 600);
    // The tutorial runs in a shared manager, so it is ended here instead of being left running.
    tidewake::TutorialManager::instance().Dispose();
}

TEST_F(UIAquariumSceneTest, TheMainCanvasHidesAtOnceAndFadesBackIn) {
    hud->initialize();
    engine::Canvas& canvas = *hud->mainCanvas();
    hud->setActiveMainPanel(false, false);
    EXPECT_FALSE(canvas.enabled());
    hud->setActiveMainPanel(true, true);
    EXPECT_TRUE(canvas.enabled());
    frames(6);
    // Six frames must come to about 0.1 s, half of the fade.
    EXPECT_NEAR(canvasAlpha(canvas), 0.5f, 0.1f) << "linear over 0.2 s";
    frames(10);
    EXPECT_FLOAT_EQ(canvasAlpha(canvas), 1.0f);

    // A faded hide fades this UI's own object, then switches the canvas off.
    hud->setActiveMainPanel(false, true);
    EXPECT_TRUE(canvas.enabled());
    frames(16);
    EXPECT_FALSE(canvas.enabled());
}

}  // namespace
}  // namespace aquarium_test

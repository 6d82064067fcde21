/*
 * Checks the fishing button of the built HUD: it stays hidden until tutorial 5 is completed, and
 * its mode decides which face is shown.
 */
#include "game/windows/hud/UIPlayFishingButton.h"

#include <gtest/gtest.h>

#include "game/player/user/User.h"
#include "tests/game/windows/hud/HudFixture.h"

namespace {

using Mode = tidewake::UIPlayFishingButton::Mode;

class UIPlayFishingButtonTest : public shell_test::HudFixture {};

TEST_F(UIPlayFishingButtonTest, ModesShowOneFaceAndTheButtonWaitsForItsTutorial) {
    tidewake::UIPlayFishingButton& button = *bottom().uiPlayFishingButton();
    button.initialize();
    EXPECT_FALSE(button.sceneObject().activeSelf()) << "tutorial 5 not completed";
    // Asking for the button is not enough: the same call is refused here and works once the
    // tutorial is completed.
    button.setActive(true);
    EXPECT_FALSE(button.sceneObject().activeSelf());
    tidewake::User::instance().userTutorial().complete(5);
    button.setActive(true);
    EXPECT_TRUE(button.sceneObject().activeSelf());
    struct Case {
        Mode mode;
        bool casting, reeling;
    } cases[] = {{Mode::Casting, true, false}, {Mode::Reeling, false, true}, {static_cast<Mode>(7), false, true},
                 {Mode::None, false, false}};
    // The value 7 names no listed mode and still shows the reeling face, so that face is the
    // fallback. None comes last, when the reeling face is on, and so proves that it is switched
    // off again.
    for (const Case& c : cases) {
        button.setMode(c.mode);
        EXPECT_EQ(button.m_btnCasting->activeSelf(), c.casting) << static_cast<int>(c.mode);
        EXPECT_EQ(button.m_btnReeling->activeSelf(), c.reeling) << static_cast<int>(c.mode);
    }
    button.setActiveEffect(false);
    EXPECT_FALSE(button.m_objEffect->activeSelf());
}

}  // namespace

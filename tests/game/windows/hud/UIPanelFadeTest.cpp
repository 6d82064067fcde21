/*
 * Checks how a panel's canvas group fades while a callback switches a separate part on and off.
 * The tests go through set(), which asks for a 0.2 s fade, and then step frames to look at the
 * part and the alpha.
 */
#include "game/windows/hud/UIPanelFade.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using tidewake::UIPanelFade;

class UIPanelFadeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = engine::World::createObject<engine::RectTransform>("Panel");
        part = engine::World::createObject("Part", &panel->transform());
        group = UIPanelFade::groupOf(*panel);
    }
    void set(bool active, bool isFade) {
        engine::Ref<engine::SceneObject> p = part;
        UIPanelFade::setActive(group, active, isFade, 0.2f, [p](bool on) { p->setActive(on); });
    }
    engine::Ref<engine::SceneObject> panel, part;
    engine::Ref<engine::CanvasGroup> group;
};

TEST_F(UIPanelFadeTest, FadesInAndOutAndSwitchesOffAtTheEndOfAFadeOut) {
    set(false, true);
    EXPECT_TRUE(part->activeSelf()) << "still fading";
    // 0.2 s is 12 frames at 60 a second, so 15 frames reach past the end of the fade.
    frames(15);
    EXPECT_FALSE(part->activeSelf());
    set(true, true);
    EXPECT_TRUE(part->activeSelf());
    frames(15);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UIPanelFadeTest, AShowWithoutFadeDuringAFadeOutStaysShownAndOpaque) {
    set(false, true);
    // Five frames are about 0.08 s, so the show arrives while the fade-out is still running.
    frames(5);
    set(true, false);
    frames(30);
    EXPECT_TRUE(part->activeSelf()) << "the fade-out's end action must not hide it again";
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace

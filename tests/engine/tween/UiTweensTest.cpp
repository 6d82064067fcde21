/*
 * Checks tweens on UI components: group alpha, image and text colour, and a rectangle's anchored
 * position and size. Several tweens run side by side on one small canvas, and the player is
 * stepped by quarters of their 1 s duration. The tween's target is the animated component, not the
 * scene object that carries it, and this decides what a kill reaches.
 */
#include "engine/tween/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/ExpectNear.h"

using engine::Color;
using engine::Ease;
using engine::Tweens;
using engine::UiTweens;
using engine::Vector2;
using ui_test::Ref;
using ui_test::SceneObject;


namespace {

class UiTweensTest : public ui_test::UiTest {};

// These overloads let the tests below use one name for both types and fix the tolerance for each.
void expectNear(Color a, Color b) { testing_support::expectNear(a, b); }
// Positions are checked more loosely than colours.
void expectNear(Vector2 a, Vector2 b) { testing_support::expectNear(a, b, 1e-3f); }

}  // namespace

TEST_F(UiTweensTest, ShortcutsReachTheirValuesAndLeaveTheRestAlone) {
    Ref<SceneObject> canvas = ui_test::makeCanvas();
    Ref<engine::CanvasGroup> group = canvas->addComponent<engine::CanvasGroup>();
    Ref<engine::Image> image = ui_test::makeImage("image", canvas, {100, 100}, {50, 50});
    Ref<engine::Text> text =
        ui_test::makeRect("text", canvas, {300, 300}, {100, 40})->addComponent<engine::Text>();
    engine::RectTransform& rect = ui_test::rectOf(image->sceneObject());
    // The text starts fully transparent and the image opaque, so their alpha changes run in
    // opposite directions.
    image->setColor(Color(1, 0, 0, 1));
    text->setColor(Color(0, 0, 1, 0));

    UiTweens::fade(*group, 0.0f, 1.0f).setEase(Ease::Linear);
    UiTweens::color(*image, Color(0, 1, 0, 0.5f), 1.0f).setEase(Ease::Linear);
    UiTweens::fade(*text, 1.0f, 1.0f).setEase(Ease::Linear);
    UiTweens::anchorPos(rect, {200, 300}, 1.0f).setEase(Ease::Linear);
    UiTweens::sizeDelta(rect, {150, 50}, 1.0f).setEase(Ease::Linear);
    player().step(0.25f);
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-4f);
    // A quarter of the way from (1,0,0,1) to (0,1,0,0.5): red has lost 0.25, green has gained
    // 0.25, and alpha has lost a quarter of 0.5.
    expectNear(image->color(), Color(0.75f, 0.25f, 0, 0.875f));
    // A fade touches alpha alone, so the blue channel stays at 1.
    expectNear(text->color(), Color(0, 0, 1, 0.25f));
    // From (100,100) towards (200,300), a quarter adds 25 and 50. The size likewise grows from 50
    // to 75 in width, and its height already equals the target.
    expectNear(rect.anchoredPosition(), {125, 150});
    expectNear(rect.sizeDelta(), {75, 50});
    for (int i = 0; i < 3; ++i) player().step(0.25f);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(image->color(), Color(0, 1, 0, 0.5f));
    EXPECT_EQ(text->color(), Color(0, 0, 1, 1));
    expectNear(rect.anchoredPosition(), {200, 300});
    EXPECT_EQ(Tweens::activeCount(), 0u);

    // One axis at a time: a write to the other axis mid-tween is kept.
    UiTweens::anchorPosX(rect, 0.0f, 1.0f).setEase(Ease::Linear);
    UiTweens::anchorPosY(ui_test::rectOf(text->sceneObject()), 500.0f, 1.0f).setEase(Ease::Linear);
    player().step(0.25f);
    player().step(0.25f);
    // Half of the way from x = 200 to 0; y keeps the 300 left by the earlier tween.
    expectNear(rect.anchoredPosition(), {100, 300});
    // The x tween must write back the current y on later frames. If it had stored the whole
    // position at its start, y would return to 300.
    rect.setAnchoredPosition({rect.anchoredPosition().x, 10});
    player().step(0.25f);
    player().step(0.25f);
    expectNear(rect.anchoredPosition(), {0, 10});
    expectNear(ui_test::rectOf(text->sceneObject()).anchoredPosition(), {300, 500});
}

TEST_F(UiTweensTest, KillByTheAnimatedComponentStopsExactlyItsTweens) {
    Ref<SceneObject> canvas = ui_test::makeCanvas();
    Ref<engine::CanvasGroup> group = canvas->addComponent<engine::CanvasGroup>();
    Ref<engine::Image> image = ui_test::makeImage("image", canvas, {100, 100}, {50, 50});
    engine::RectTransform& rect = ui_test::rectOf(image->sceneObject());
    bool imageCompleted = false;

    UiTweens::fade(*group, 0.0f, 1.0f).setEase(Ease::Linear);
    UiTweens::fade(*image, 0.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { imageCompleted = true; });
    // Two tweens now share the image as target, which is why the kill below reports 2. They write
    // the same colour, so the test later compares it with a held copy and not with a computed
    // value.
    UiTweens::color(*image, Color(0, 0, 0, 0), 1.0f);
    // The rectangle sits on the image's object but is a target of its own, so killing the image's
    // tweens leaves this one running.
    UiTweens::anchorPos(rect, {300, 100}, 1.0f).setEase(Ease::Linear);
    player().step(0.25f);
    player().step(0.25f);

    // The scene object is no target, the image is; the rectangle's tweens stay.
    EXPECT_EQ(Tweens::kill(image->sceneObject()), 0);
    EXPECT_TRUE(Tweens::isTweening(*image));
    EXPECT_EQ(Tweens::kill(*image), 2);
    // A plain kill does not run the completion callback.
    EXPECT_FALSE(imageCompleted);
    const Color held = image->color();
    EXPECT_TRUE(Tweens::isTweening(rect));
    EXPECT_TRUE(Tweens::isTweening(*group));
    player().step(0.25f);
    EXPECT_EQ(image->color(), held);
    // The third quarter: x = 100 + 200 * 0.75 = 250, and the group's alpha is 1 - 0.75 = 0.25.
    expectNear(rect.anchoredPosition(), {250, 100});
    EXPECT_NEAR(group->alpha(), 0.25f, 1e-4f);

    // Destroying a tweened component ends its tween silently.
    engine::World::destroyImmediate(*group);
    // This step brings the rectangle's tween to its full 1 s, while the group's tween no longer
    // has a target, so none remain.
    player().step(0.25f);
    EXPECT_FALSE(Tweens::isTweening(rect));
    EXPECT_EQ(Tweens::activeCount(), 0u);
    EXPECT_TRUE(exceptions().empty());
}

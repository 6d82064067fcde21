/*
 * Starts fades and moves through the helper, steps frames and reads the value from the component.
 * The start value is applied during the call, before any frame runs, and the end value is reached
 * exactly. The boolean after the duration selects unscaled time, which decides whether a tween
 * goes on at time scale zero. Durations are turned into frames at 60 per second, usually with one
 * or more frames to spare.
 */
#include "game/services/tween/TweenHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class TweenHelperTest : public testing_support::EngineTest {
protected:
    // The object is created with a RectTransform, which the move test fetches from it.
    engine::Ref<engine::SceneObject> makeUi(const std::string& name) {
        return engine::World::createObject<engine::RectTransform>(name);
    }
};

TEST_F(TweenHelperTest, AFadeAddsACanvasGroupAndSetsTheStartAtOnce) {
    engine::Ref<engine::SceneObject> panel = makeUi("panel");
    ASSERT_FALSE(panel->getComponent<engine::CanvasGroup>());
    int started = 0, ended = 0;
    TweenHelper::fadeCanvasGroup(panel, 0.0f, 1.0f, 0.3f, true, engine::Ease::Linear, [&] { ++started; },
                                 [&] { ++ended; });
    engine::Ref<engine::CanvasGroup> group = panel->getComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->alpha(), 0.0f);
    engine::Time::setTimeScale(0.0f);  // unscaled: runs anyway
    // 9 frames are 0.15 s, half of 0.3 s, so a linear fade from 0 to 1 stands near 0.5.
    frames(9);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    // 19 frames in all, past the 18 that 0.3 s takes; the end action must have run exactly once.
    frames(10);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(ended, 1);
}

TEST_F(TweenHelperTest, ASecondTweenOnTheTargetKillsTheFirstWithoutItsEndAction) {
    engine::Ref<engine::SceneObject> panel = makeUi("panel");
    engine::Ref<engine::CanvasGroup> group = panel->addComponent<engine::CanvasGroup>();
    int firstEnded = 0, secondEnded = 0;
    TweenHelper::fadeCanvasGroup(group, 1.0f, 0.0f, 0.5f, false, engine::Ease::OutQuad, nullptr, [&] { ++firstEnded; });
    // 5 of the first fade's 30 frames, so it is still running when the second one starts.
    frames(5);
    TweenHelper::fadeCanvasGroup(group, 0.0f, 1.0f, 0.5f, false, engine::Ease::OutQuad, nullptr, [&] { ++secondEnded; });
    // The second fade begins at its own start value, not at the alpha the first had reached.
    EXPECT_EQ(group->alpha(), 0.0f);
    // Long enough for both fades to have ended, so a zero count for the first means it was killed
    // and not merely late.
    frames(40);
    EXPECT_EQ(firstEnded, 0);
    EXPECT_EQ(secondEnded, 1);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(TweenHelperTest, ScaledTweensStallAtTimeScaleZero) {
    engine::Ref<engine::SceneObject> page = makeUi("page");
    engine::Ref<engine::RectTransform> rect = page->getComponent<engine::RectTransform>();
    engine::Time::setTimeScale(0.0f);
    TweenHelper::moveRectTransform(page, {0.0f, -25.0f}, {0.0f, 0.0f}, 0.5f, false, engine::Ease::OutQuad);
    // The start position is set even at time scale zero; only the movement waits.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, -25.0f));
    frames(60);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, -25.0f));
    engine::Time::setTimeScale(1.0f);
    // The stalled 60 frames count for nothing: the move still needs its full 30 frames, plus one
    // to spare.
    frames(31);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(TweenHelperTest, TextColourAndMissingTargets) {
    engine::Ref<engine::SceneObject> label = makeUi("label");
    engine::Ref<engine::Text> text = label->addComponent<engine::Text>();
    TweenHelper::fadeTextColor(text, {0, 0, 0, 0.3f}, engine::Color::white(), 0.2f, true, engine::Ease::Linear);
    EXPECT_EQ(text->color(), engine::Color(0, 0, 0, 0.3f));
    frames(13);
    EXPECT_EQ(text->color(), engine::Color::white());
    // An empty target yields an inactive tween and a logged assertion, so the caller gets a handle
    // it can still query.
    EXPECT_FALSE(TweenHelper::fadeTextColor({}, {}, {}, 0.2f, true, engine::Ease::Linear).isActive());
    EXPECT_FALSE(TweenHelper::moveRectTransform(engine::Ref<engine::SceneObject>(), {}, {}, 0.2f, true,
                                                engine::Ease::Linear)
                     .isActive());
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed: text is null"));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed: target is null"));
}

}  // namespace
}  // namespace tidewake

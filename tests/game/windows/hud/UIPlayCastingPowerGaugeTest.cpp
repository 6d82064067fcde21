/*
 * Checks the casting power gauge over time: it fills while shown, stops when its power is read,
 * and blinks once full. The fixture wires the gauge by hand and leaves it switched off, so each
 * test starts it with setAcitve(true).
 */
#include "game/windows/hud/UIPlayCastingPowerGauge.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

using tidewake::UIPlayCastingPowerGauge;

class UIPlayCastingPowerGaugeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Ref<engine::SceneObject> object = engine::World::createObject<engine::RectTransform>("Gauge");
        gauge = object->addComponent<UIPlayCastingPowerGauge>();
        gauge->m_castingBg = object->getComponent<engine::RectTransform>();
        gauge->m_canvasGroup = object->addComponent<engine::CanvasGroup>();
        engine::Ref<engine::SceneObject> fill = engine::World::createObject<engine::RectTransform>("Fill", &object->transform());
        gauge->m_imgGauge = fill->addComponent<engine::Image>();
        object->setActive(false);
        frames(1);
    }
    float fill() const { return gauge->m_imgGauge->fillAmount(); }
    engine::Ref<UIPlayCastingPowerGauge> gauge;
};

TEST_F(UIPlayCastingPowerGaugeTest, FillsAtOnePointTwoASecondAndAReleaseGivesThePartialPower) {
    gauge->setAcitve(true);
    EXPECT_TRUE(gauge->sceneObject().activeSelf());
    // 0.5 s at 1.2 a second gives 0.6. One frame adds 0.02, so the tolerance of 0.03 allows for
    // one frame more or less.
    frames(30);  // 0.5 s
    const float power = gauge->getCastingPowerAndStop();
    EXPECT_NEAR(power, 0.6f, 0.03f);
    // More frames pass after the read to prove that the fill stays at the value returned.
    frames(10);
    EXPECT_FLOAT_EQ(fill(), power) << "stopped";
    gauge->setAcitve(false);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FALSE(gauge->sceneObject().activeSelf());
}

TEST_F(UIPlayCastingPowerGaugeTest, HoldingPastFullGivesOneAndBlinksUntilRead) {
    gauge->setAcitve(true);
    // 45 frames give 0.9. The gauge is full after 50, so the next 15 frames would reach 1.2 and
    // the fill must be held at 1.
    frames(45);  // 0.75 s: not yet full
    EXPECT_LT(fill(), 1.0f);
    EXPECT_FALSE(engine::Tweens::isTweening(*gauge->m_canvasGroup));
    frames(15);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    frames(10);
    EXPECT_TRUE(engine::Tweens::isTweening(*gauge->m_canvasGroup));
    EXPECT_LT(gauge->m_canvasGroup->alpha(), 1.0f);
    // The read also ends the blink and puts the alpha back to 1; otherwise the gauge could stay
    // half transparent.
    EXPECT_FLOAT_EQ(gauge->getCastingPowerAndStop(), 1.0f);
    EXPECT_FALSE(engine::Tweens::isTweening(*gauge->m_canvasGroup));
    EXPECT_FLOAT_EQ(gauge->m_canvasGroup->alpha(), 1.0f);
}

// The fill runs on scaled time, so a paused game adds no power even after a full second of frames.
TEST_F(UIPlayCastingPowerGaugeTest, DoesNotFillAtTimeScaleZero) {
    engine::Time::setTimeScale(0.0f);
    frames(1);
    gauge->setAcitve(true);
    frames(60);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
}

}  // namespace

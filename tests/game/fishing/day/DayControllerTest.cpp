/*
 * Checks a controller that runs a 600-second day clock and colours the scene from the loaded day's
 * gradients. Setting a position changes only the stored seconds; step() then adds its time,
 * derives the position and, with a day loaded, applies the colours. The tests therefore set, step
 * and read in that order, using step(0.0f) to apply a value without moving the clock.
 */
#include "game/fishing/day/DayController.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "tests/game/fishing/FishingTest.h"

namespace tidewake {
namespace {

class DayControllerTest : public fishing_test::FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        engine::Ref<engine::SceneObject> object = makeObject("DayController");
        light = makeObject("Light")->addComponent<engine::Light>();
        // Stepped by hand: disabled so that the frame loop does not step it as well.
        controller = object->addComponent<DayController>();
        controller->m_dirLight = light;
        controller->setEnabled(false);
    }
    engine::Ref<engine::Light> light;
    engine::Ref<DayController> controller;
};

TEST_F(DayControllerTest, ClockRunsOnceADayAndCarriesTheRestIntoTheNextDay) {
    controller->setDayEvaluate(0.5f);
    EXPECT_FLOAT_EQ(controller->delta(), 300.0f);
    EXPECT_FLOAT_EQ(controller->dayEvaluate(), 0.0f) << "the position follows at the next step";
    controller->step(0.02f);
    EXPECT_FLOAT_EQ(controller->dayEvaluate(), 300.02f / 600.0f);

    // The seconds go 599.99 + 0.02 = 600.01, which is past 600, so 0.01 is carried over. The
    // position is taken before the wrap and the seconds after it, so the two disagree until the
    // next step.
    controller->setDayEvaluate(599.99f / 600.0f);
    controller->step(0.02f);
    EXPECT_FLOAT_EQ(controller->dayEvaluate(), 600.01f / 600.0f) << "just above 1 for the frame that ends the day";
    EXPECT_NEAR(controller->delta(), 0.01f, 1e-3f);
    controller->step(0.0f);
    EXPECT_NEAR(controller->dayEvaluate(), 0.01f / 600.0f, 1e-5f);

    controller->setDayEvaluate(7.0f);
    EXPECT_FLOAT_EQ(controller->delta(), 600.0f) << "clamped to the end of the day";
    const float before = controller->dayEvaluate();
    controller->setDayEvaluate(-1.0f);
    controller->step(0.0f);
    EXPECT_FLOAT_EQ(controller->delta(), 0.0f);
    EXPECT_FLOAT_EQ(controller->dayEvaluate(), before) << "a clock at exactly 0 keeps its last position";
}

TEST_F(DayControllerTest, PausedClockNeitherRunsNorColours) {
    controller->setDay(1);
    ASSERT_TRUE(controller->day());
    controller->setDayEvaluate(0.25f);
    controller->step(0.1f);
    const engine::Color night = light->color();
    controller->setPause(true);
    // A paused clock still accepts a new position: 0.75 * 600 = 450 seconds are stored, and the 5
    // seconds of the step are not added.
    controller->setDayEvaluate(0.75f);
    controller->step(5.0f);
    EXPECT_FLOAT_EQ(controller->delta(), 450.0f);
    EXPECT_EQ(light->color(), night);
    controller->setPause(false);
    controller->step(0.0f);
    EXPECT_NE(light->color(), night);
}

TEST_F(DayControllerTest, ColoursEveryTargetFromTheMapsDayAndReplacesTheDayOnEachMap) {
    controller->setDay(1);
    engine::Ref<Day> first = controller->day();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sceneObject().parent(), &controller->sceneObject());
    controller->setDayEvaluate(0.62f);
    controller->step(0.0f);
    // Read back instead of written as 0.62f, so that the gradients are evaluated at exactly the
    // float the controller used.
    const float e = controller->dayEvaluate();
    EXPECT_EQ(light->color(), first->graDirLight.evaluate(e));
    EXPECT_EQ(engine::RenderSettings::ambientLight(), first->graAmbient.evaluate(e));
    EXPECT_EQ(first->matSky->getColor("_Color2"), first->graSkyTop.evaluate(e));
    EXPECT_EQ(first->matSky->getColor("_Color"), first->graSkyBottom.evaluate(e));
    EXPECT_EQ(engine::RenderSettings::fogColor(), first->graFog.evaluate(e));
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), first->curveFogEnd.evaluate(e));
    EXPECT_EQ(first->matLightRay->getColor("_Color1"), first->graLightRay.evaluate(e));
    EXPECT_EQ(first->matWaterBack->getColor("_Color2"), first->graWaterBackTop.evaluate(e));
    EXPECT_EQ(first->matWaterBack->getColor("_Color"), first->graWaterBackBottom.evaluate(e));
    EXPECT_EQ(first->matWaterFront->getColor("_WaterColorGradientStart"), first->graWaterFrontTop.evaluate(e));
    EXPECT_EQ(first->matWaterFront->getColor("_WaterColorGradientEnd"), first->graWaterFrontBottom.evaluate(e));

    controller->setDay(4);
    // The reference held in first does not keep the old day alive: it turns false once the object
    // is destroyed, checked here a frame after the switch.
    frames(1);
    EXPECT_FALSE(first) << "the old day is destroyed";
    ASSERT_TRUE(controller->day());
    EXPECT_EQ(controller->day()->sceneObject().name(), "Day04");
}

TEST_F(DayControllerTest, WithoutADayTheClockStillRuns) {
    controller->setDay(99);
    EXPECT_FALSE(controller->day());
    controller->step(60.0f);
    EXPECT_FLOAT_EQ(controller->dayEvaluate(), 0.1f);
}

TEST_F(DayControllerTest, NightIsStrictlyBetweenItsEnds) {
    struct Case {
        float e;
        bool night;
    };
    // The ends 0.07 and 0.4 count as day, and so do 0 and 1, so night is one open stretch that
    // does not cross the wrap of the clock.
    for (const Case c : {Case{0.07f, false}, Case{0.0701f, true}, Case{0.25f, true}, Case{0.3999f, true},
                         Case{0.4f, false}, Case{0.0f, false}, Case{1.0f, false}})
        EXPECT_EQ(DayController::isNight(c.e), c.night) << c.e;
}

}  // namespace
}  // namespace tidewake

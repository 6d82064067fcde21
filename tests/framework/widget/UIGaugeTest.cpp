/*
 * Watches a gauge move the fill of the image on its own object over simulated frames. An animated
 * call moves the fill at a given speed per second from wherever it stands, and a later call takes
 * over from the running one. Without animation or a positive speed the value is there at once.
 */
#include "framework/widget/UIGauge.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;

class UIGaugeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Ref<engine::SceneObject> o = makeObject("gauge");
        image = o->addComponent<engine::Image>();
        image->setFillAmount(0.0f);
        gauge = o->addComponent<Zelkor::UIGauge>();
        frames(1);
    }
    Ref<engine::Image> image;
    Ref<Zelkor::UIGauge> gauge;
};

TEST_F(UIGaugeTest, FillsAtItsSpeedAndStopsOnTheValue) {
    gauge->setFillAmount(0.5f, true, 1.0f);
    // At 1/60 s a frame, 14 frames give about 0.233, within the tolerance around 0.25.
    frames(14);
    EXPECT_NEAR(gauge->getFillAmount(), 0.25f, 0.02f);
    frames(20);
    EXPECT_FLOAT_EQ(gauge->getFillAmount(), 0.5f);
    frames(10);
    EXPECT_FLOAT_EQ(gauge->getFillAmount(), 0.5f);

    // Down again; a second call in between restarts from the current fill.
    gauge->setFillAmount(0.0f, true, 1.0f);
    frames(14);
    const float mid = gauge->getFillAmount();
    EXPECT_NEAR(mid, 0.25f, 0.02f);
    gauge->setFillAmount(1.0f, true, 2.0f);
    // One frame is enough to tell: a restart from empty would show only about 0.033, well below
    // mid.
    frames(1);
    EXPECT_GT(gauge->getFillAmount(), mid);
    frames(60);
    EXPECT_FLOAT_EQ(gauge->getFillAmount(), 1.0f);
}

TEST_F(UIGaugeTest, AtOnceOrWithoutSpeedTheValueIsSetDirectly) {
    gauge->setFillAmount(0.7f, true, 1.0f);
    gauge->setFillAmount(0.3f, false, 1.0f);  // stops the animation
    // Had the first animation survived, 30 frames would have carried the fill away from 0.3.
    frames(30);
    EXPECT_FLOAT_EQ(gauge->getFillAmount(), 0.3f);
    for (float speed : {0.0f, -2.0f}) {
        // The two speeds ask for 0.9 and 0.88, so the second pass cannot succeed on the first
        // one's value.
        gauge->setFillAmount(0.9f + speed / 100.0f, true, speed);
        EXPECT_FLOAT_EQ(gauge->getFillAmount(), 0.9f + speed / 100.0f);
    }
}

TEST_F(UIGaugeTest, WithoutAnImageItIsReported) {
    Ref<Zelkor::UIGauge> bare = makeObject("bare")->addComponent<Zelkor::UIGauge>();
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed:"));
    bare->setFillAmount(0.5f, true, 1.0f);
    EXPECT_EQ(bare->getFillAmount(), 0.0f);
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace

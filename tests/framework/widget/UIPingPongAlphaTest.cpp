/*
 * Steps a component that swings a graphic's alpha down and up without end, and checks that the
 * colour channels stay put and that a time of zero changes nothing. Each test builds one object
 * through make, steps frames, then reads the image.
 */
#include "framework/widget/UIPingPongAlpha.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::Ref;

class UIPingPongAlphaTest : public testing_support::EngineTest {
protected:
    Ref<engine::Image> image;
    Ref<Zelkor::UIPingPongAlpha> make(float time) {
        Ref<engine::SceneObject> o = makeObject("blink");
        image = o->addComponent<engine::Image>();
        image->setColor({1.0f, 0.5f, 0.25f, 1.0f});
        Ref<Zelkor::UIPingPongAlpha> p = o->addComponent<Zelkor::UIPingPongAlpha>();
        p->m_graphic = image;
        p->m_pingPongTime = time;
        return p;
    }
};

TEST_F(UIPingPongAlphaTest, FadesOutAndInForeverKeepingTheColour) {
    make(0.5f);
    frames(16);  // starts on the first frame, a quarter second in
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    frames(15);
    EXPECT_NEAR(image->color().a, 0.0f, 0.05f);
    frames(30);
    // Thirty frames are one whole 0.5 s leg, so alpha climbs from 0 to 1 here and falls back in
    // the next thirty.
    EXPECT_NEAR(image->color().a, 1.0f, 0.05f);
    frames(30);
    EXPECT_NEAR(image->color().a, 0.0f, 0.05f);
    EXPECT_EQ(image->color().withAlpha(1.0f), Color(1.0f, 0.5f, 0.25f, 1.0f));
}

TEST_F(UIPingPongAlphaTest, ANonPositiveTimeLeavesTheGraphicAlone) {
    make(0.0f);
    frames(10);
    EXPECT_EQ(image->color(), Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "ping-pong time 0 is not positive"));
}

}  // namespace

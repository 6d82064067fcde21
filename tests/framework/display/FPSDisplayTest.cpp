/*
 * Checks the frame-time label in two parts: the text built from a smoothed frame time, and the
 * rectangle and style it is drawn with. The first test sets the average by hand, then lets frames
 * move it; the second fixes the screen size before reading the layout.
 */
#include "framework/display/FPSDisplay.h"

#include <gtest/gtest.h>

#include "engine/render/GUI.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;

class FPSDisplayTest : public testing_support::EngineTest {};

TEST_F(FPSDisplayTest, ShowsTheSmoothedFrameTimeAndRate) {
    Ref<Zelkor::FPSDisplay> fps = makeObject("fps")->addComponent<Zelkor::FPSDisplay>();
    // Before any frame: no time measured, no rate.
    EXPECT_EQ(fps->text(), "0.0 ms (0 fps)");
    fps->deltaTime = 0.0016f;
    EXPECT_EQ(fps->text(), "1.6 ms (625 fps)");

    fps->deltaTime = 0.0f;
    frames(1);
    // One frame of 1/60 s moves the average a tenth of the way from 0.
    EXPECT_NEAR(fps->deltaTime, kFrameTime * 0.1f, 1e-6f);
    // A frame leaves nine tenths of the remaining gap, so after 201 frames the factor 0.9^201 is
    // far below the tolerance.
    frames(200);
    EXPECT_NEAR(fps->deltaTime, kFrameTime, 1e-5f);
    EXPECT_EQ(fps->text(), "16.7 ms (60 fps)");
    const auto labels = engine::GUI::labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "16.7 ms (60 fps)");
}

TEST_F(FPSDisplayTest, LabelsSpanTheScreenAndStackDownwards) {
    engine::Screen::setSize(600, 1000);
    Ref<Zelkor::FPSDisplay> fps = makeObject("fps")->addComponent<Zelkor::FPSDisplay>();
    fps->m_position = {4, 8};
    fps->m_color = engine::Color::yellow();
    engine::Rect rect = fps->getRect();
    EXPECT_EQ(rect, engine::Rect(4, 8, 600, 20));
    const engine::GUIStyle style = fps->getStyle();
    EXPECT_EQ(style.fontSize, 20);
    EXPECT_EQ(style.alignment, engine::GUIStyle::Anchor::UpperLeft);
    EXPECT_EQ(style.textColor, engine::Color::yellow());
    frames(1);
    const auto labels = engine::GUI::labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].rect, rect);
    EXPECT_EQ(labels[0].style.fontSize, 20);
    // Drawn outside the GUI pass: only the stacking is seen here.
    fps->drawLabel(rect, "x", style);
    // drawLabel moved the caller's rectangle from y 8 to 23, a step of 15 for a height of 20, so
    // the comparison with the recorded label has to come first.
    EXPECT_EQ(rect, engine::Rect(4, 23, 600, 20));
}

}  // namespace

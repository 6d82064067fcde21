/*
 * Checks that labels drawn in a component's onGui are recorded for that frame and replaced by the
 * next. A small component draws the labels; the tests run frames and read back what GUI recorded.
 */
#include "engine/render/GUI.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/render/RenderTest.h"

using engine::GUI;
using engine::GUIStyle;
using engine::Rect;

namespace {

// Draws stacked debug labels while enabled.
class Labels : public engine::Behaviour {
public:
    // Tests change this between frames to vary how many labels are drawn.
    int lines = 2;
    void onGui() override {
        GUIStyle style;
        style.fontSize = 20;
        style.alignment = GUIStyle::Anchor::UpperLeft;
        style.textColor = engine::Color::yellow();
        Rect r(5.0f, 10.0f, 100.0f, 25.0f);
        for (int i = 0; i < lines; ++i) {
            GUI::label(r, "line " + std::to_string(i), style);
            // Rows are 25 high but only 15 apart, so they overlap; the second starts at 10 + 15 =
            // 25.
            r.y += 15.0f;
        }
    }
};

class GUITest : public render_test::RenderTest {};

}  // namespace

TEST_F(GUITest, LabelsDrawnInOnGuiAreRecordedForTheirFrame) {
    auto labels = makeObject("fps")->addComponent<Labels>();
    frames(1);
    auto drawn = GUI::labels();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "line 0");
    EXPECT_EQ(drawn[1].rect, Rect(5.0f, 25.0f, 100.0f, 25.0f));
    EXPECT_EQ(drawn[1].style.fontSize, 20);
    EXPECT_EQ(drawn[1].style.textColor, engine::Color::yellow());
    EXPECT_EQ(drawn[1].tint, engine::Color::white());
    // Each frame replaces the previous frame's labels; a frame without labels leaves none.
    labels->lines = 1;
    frames(1);
    EXPECT_EQ(GUI::labels().size(), 1u);
    // A disabled component gets no onGui call, which makes the next frame one without labels.
    labels->setEnabled(false);
    frames(1);
    EXPECT_TRUE(GUI::labels().empty());
}

TEST_F(GUITest, LabelsOutsideTheGuiPassAreRefused) {
    // No frame is running here, so the call records nothing and logs one error.
    GUI::label(Rect(0.0f, 0.0f, 10.0f, 10.0f), "early");
    EXPECT_TRUE(GUI::labels().empty());
    EXPECT_EQ(errors().size(), 1u);
}

/*
 * Checks how a scroll view turns a normalised position into the anchored position of its content,
 * and when it reports a change. The fixture builds the viewport and content anew for each test,
 * and contentY() reads back the offset the setters produced. The vertical travel is content height
 * minus view height, 1500 - 500 = 1000, so a position p puts the content at (1 - p) * 1000.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiScene.h"

using namespace ui_test;

namespace {

class ScrollRectTest : public UiTest {
protected:
    // A 400 x 500 viewport over a 400 x 1500 content hanging from its top.
    void SetUp() override {
        UiTest::SetUp();
        Ref<SceneObject> view = makeRect("view", makeCanvas(), {540, 960}, {400, 500});
        scroll = view->addComponent<engine::ScrollRect>();
        // Built by hand because makeRect() would anchor it to the lower-left corner.
        Ref<SceneObject> content = engine::World::createObject<RectTransform>("content", &view->transform());
        RectTransform& c = rectOf(content);
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5f, 1});
        // The anchors stretch across the width, so a delta of 0 means the full 400; vertically
        // they coincide, so 1500 is the height itself.
        c.setSizeDelta({0, 1500});
        c.setAnchoredPosition({0, 0});
        scroll->setContent(Ref<RectTransform>(&c));
    }
    float contentY() const { return scroll->content()->anchoredPosition().y; }

    Ref<engine::ScrollRect> scroll;
};

TEST_F(ScrollRectTest, NormalisedPositionMovesTheContentAndIsClamped) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    struct Case {
        float set, read, contentY;
    };
    // Values beyond the range stick to the nearer end, -2 to 0 and 7 to 1, while NaN must land on
    // 0 and not spread into the content's position.
    const Case cases[] = {{0, 0, 1000},  {0.5f, 0.5f, 500}, {1, 1, 0},
                          {-2, 0, 1000}, {7, 1, 0},         {NAN, 0, 1000}};
    for (const Case& c : cases) {
        scroll->setVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-5) << c.set;
        EXPECT_NEAR(contentY(), c.contentY, 1e-3) << c.set;
    }
    // The content is as wide as the view: nothing to scroll horizontally.
    scroll->setHorizontalNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, ValueChangedReportsTheNewPosition) {
    std::vector<float> seen;
    scroll->onValueChanged().addListener([&](Vector2 p) { seen.push_back(p.y); });
    scroll->setVerticalNormalizedPosition(0.25f);
    scroll->setVerticalNormalizedPosition(0.25f);  // no change, no report
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-5);
}

}  // namespace

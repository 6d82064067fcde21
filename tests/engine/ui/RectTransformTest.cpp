/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle and a local
 * position, and how root canvases and their scaler derive a size from the screen. The tests set
 * one group of values and read the derived ones back straight away, without running a frame.
 * Rectangles are measured from the object's own pivot, while local positions are measured from the
 * parent's pivot. The last tests cover scale factors and the limits on screen size and safe area.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiScene.h"

using namespace ui_test;
using engine::Rect;

namespace {

class RectTransformTest : public UiTest {};

// The x and y of a rectangle are its lower-left corner seen from the pivot, so a centred 100 x 50
// gives -50 and -25.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndLocalPosition) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;        // expected own rectangle
        Vector2 localXY;  // expected local position under a 400 x 200 parent with centred pivot
    };
    // The size is the anchors' span of the parent plus the size delta, and the anchored position
    // runs from the anchor point to the pivot. In the last row the width is 400 + 0 and the height
    // 0 + 40; the top edge lies at 100, so the pivot ends up at 100 - 5 = 95.
    const Case cases[] = {
        // Centred anchors: the size is the size delta, the anchored position is from the centre.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        // Lower-left anchor and pivot: anchored position measured from the parent's corner.
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
        // Full stretch with a negative size delta: 20 narrower and 10 lower than the parent.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
        // Top edge stretch with the pivot at the top: hangs from the parent's top edge.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 40}, {-200, -40, 400, 40}, {0, 95}},
    };
    // Has no parent of its own; with its centred pivot its edges lie at -200, 200, -100 and 100.
    Ref<SceneObject> parent = makeRect("parent", {}, {0, 0}, {400, 200});
    for (const Case& c : cases) {
        Ref<SceneObject> o = engine::World::createObject<RectTransform>("child", &parent->transform());
        RectTransform& rt = rectOf(o);
        rt.setAnchorMin(c.anchorMin);
        rt.setAnchorMax(c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchored);
        expectRect(rt.rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        EXPECT_FLOAT_EQ(rt.localPosition().x, c.localXY.x);
        EXPECT_FLOAT_EQ(rt.localPosition().y, c.localXY.y);
        // The anchored position must read back exactly as set, although the local position is
        // derived from it.
        EXPECT_EQ(rt.anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    Ref<SceneObject> parent = makeRect("parent", {}, {0, 0}, {400, 200});
    Ref<SceneObject> o = engine::World::createObject<RectTransform>("child", &parent->transform());
    RectTransform& rt = rectOf(o);
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({1, 1});
    // Offsets run from the anchors to the child's corners. The width becomes 400 - 10 - 30 = 360
    // and the height 200 - 20 - 40 = 140, with the pivot still in the middle.
    rt.setOffsetMin({10, 20});
    rt.setOffsetMax({-30, -40});
    expectRect(rt.rect(), -180, -70, 360, 140);
    EXPECT_EQ(rt.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt.offsetMax(), (Vector2{-30, -40}));
    // Lower-left corner of the child in the parent's space: (-200 + 10, -100 + 20).
    EXPECT_FLOAT_EQ(rt.localPosition().x + rt.rect().x, -190);
    EXPECT_FLOAT_EQ(rt.localPosition().y + rt.rect().y, -80);

    // The anchors still span the parent's 400, so a width of 100 needs a size delta of 100 - 400 =
    // -300.
    rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt.rect().width, 100);
    EXPECT_FLOAT_EQ(rt.sizeDelta().x, -300);
}

TEST_F(RectTransformTest, ChangingPivotKeepsAnchoredPositionAndChildrenFollowAResize) {
    Ref<SceneObject> parent = makeRect("parent", {}, {0, 0}, {400, 200});
    Ref<SceneObject> child = engine::World::createObject<RectTransform>("child", &parent->transform());
    RectTransform& c = rectOf(child);
    c.setAnchorMin({1, 1});
    c.setAnchorMax({1, 1});
    c.setAnchoredPosition({-10, -10});
    // Both anchors sit on the parent's upper-right corner, at x = 200, and the child's pivot is 10
    // to the left of it.
    EXPECT_FLOAT_EQ(c.localPosition().x, 190);

    // The parent doubles in width: a child anchored to its right edge moves with the edge.
    rectOf(parent).setSizeDelta({800, 200});
    EXPECT_EQ(c.anchoredPosition(), (Vector2{-10, -10}));
    // The right edge is now at 400. The anchored position is what stays fixed, and the local
    // position follows without being set.
    EXPECT_FLOAT_EQ(c.localPosition().x, 390);

    c.setPivot({0, 0});
    EXPECT_EQ(c.anchoredPosition(), (Vector2{-10, -10}));
    // The rectangle now begins at the pivot where it used to be centred on it. As the anchored
    // position stays, the child itself shifts by half its size.
    expectRect(c.rect(), 0, 0, 100, 100);
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    Ref<SceneObject> o = makeRect("r", {}, {0, 0}, {100, 50});
    RectTransform& rt = rectOf(o);
    rt.setLocalPosition({10, 10, 0});
    rt.setLocalScale({2, 2, 1});
    auto corners = rt.worldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. Scaling works from the pivot: 10 -
    // 2 x 50 = -90 and 10 - 2 x 25 = -40.
    EXPECT_EQ(corners[0].xy(), (Vector2{-90, -40}));
    EXPECT_EQ(corners[2].xy(), (Vector2{110, 60}));
    // Back to unit scale, so the next corners show the rotation alone.
    rt.setLocalScale({1, 1, 1});
    rt.setLocalEulerAngles({0, 0, 90});
    corners = rt.worldCorners();
    // Lower-left (-50, -25) turned a quarter anticlockwise is (25, -50).
    EXPECT_NEAR(corners[0].x, 35, 1e-3);
    EXPECT_NEAR(corners[0].y, -40, 1e-3);
}

TEST_F(RectTransformTest, RootCanvasFillsTheScreenDividedByItsScaleFactor) {
    Ref<SceneObject> canvasObject = makeCanvas();
    RectTransform& root = rectOf(canvasObject);
    expectRect(root.rect(), -540, -960, 1080, 1920);

    Ref<engine::CanvasScaler> scaler = canvasObject->addComponent<engine::CanvasScaler>();
    scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({720, 1280});
    // Both ratios are 1.5, 1080 / 720 and 1920 / 1280, so the canvas measures exactly the
    // reference resolution.
    EXPECT_FLOAT_EQ(root.rect().width, 720);
    EXPECT_FLOAT_EQ(root.rect().height, 1280);

    // A child stretched over the canvas follows a screen change.
    Ref<SceneObject> full = engine::World::createObject<RectTransform>("full", &canvasObject->transform());
    rectOf(full).setAnchorMin({0, 0});
    rectOf(full).setAnchorMax({1, 1});
    rectOf(full).setSizeDelta({0, 0});
    engine::Screen::setSize(1080, 2340);  // taller: matching width keeps 720 wide
    EXPECT_FLOAT_EQ(rectOf(full).rect().width, 720);
    // The factor stays 1.5, and 2340 / 1.5 = 1560.
    EXPECT_FLOAT_EQ(rectOf(full).rect().height, 1560);
    EXPECT_EQ(rectOf(full).anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(RectTransformTest, ACanvasMovedUnderAnotherStopsFillingTheScreen) {
    Ref<SceneObject> root = makeCanvas();
    Ref<SceneObject> window = makeCanvas("Window");  // a root of its own at first
    EXPECT_TRUE(rectOf(window).isSizeDriven());
    window->transform().setParent(&root->transform(), false);
    EXPECT_FALSE(window->getComponent<engine::Canvas>()->isRootCanvas());
    EXPECT_FALSE(rectOf(window).isSizeDriven());
    // No longer driven by the screen, the window has a size of its own again, 100 x 100.
    EXPECT_EQ(rectOf(window).rect().size(), (Vector2{100, 100}));
    window->transform().setParent(nullptr, false);
    // Back at the top of the hierarchy it is a root canvas once more and fills the screen.
    EXPECT_EQ(rectOf(window).rect().size(), (Vector2{1080, 1920}));
}

TEST_F(RectTransformTest, CanvasScalerMatchBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match;
        float factor;
    };
    // At a match of 0.5 the factor is the geometric mean of the two ratios. For 1440 x 1280 these
    // are 2 and 1, giving 1.414, where a plain average would give 1.5. The last row swaps the
    // ratios and must give the same.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.5f},                                         // width 1080 / 720
        {1080, 1920, 1.0f, 1.5f},                                         // height 1920 / 1280
        {1440, 1280, 0.0f, 2.0f},                                         // twice as wide, as tall
        {1440, 1280, 1.0f, 1.0f},       {1440, 1280, 0.5f, 1.41421356f},  // halfway in log space: sqrt(2 x 1)
        {720, 2560, 0.5f, 1.41421356f},
    };
    Ref<SceneObject> canvasObject = makeCanvas();
    Ref<engine::CanvasScaler> scaler = canvasObject->addComponent<engine::CanvasScaler>();
    scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({720, 1280});
    for (const Case& c : cases) {
        engine::Screen::setSize(c.w, c.h);
        scaler->setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->computeScaleFactor(), c.factor, 1e-5)
            << c.w << "x" << c.h << " match " << c.match;
    }
    // A zero width would become the divisor of the width ratio, so it must be reported as an
    // error.
    scaler->setReferenceResolution({0, 1280});
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Reference resolution"));
}

TEST_F(RectTransformTest, SafeAreaIsNeverEmpty) {
    EXPECT_EQ(engine::Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    engine::Screen::setSafeArea({0, 100, 1080, 1700});
    EXPECT_EQ(engine::Screen::safeArea(), (Rect{0, 100, 1080, 1700}));
    // An empty area falls back to the whole screen, not to the area set before.
    engine::Screen::setSafeArea({0, 0, 0, 0});
    EXPECT_EQ(engine::Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    engine::Screen::setSafeArea({2000, 0, 100, 100});  // entirely off screen
    EXPECT_EQ(engine::Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    // A size with a zero side is refused, and the earlier width stays.
    engine::Screen::setSize(0, 100);
    EXPECT_EQ(engine::Screen::width(), 1080);
}

}  // namespace

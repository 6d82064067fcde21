/*
 * Checks the helpers that place and style UI objects, against a root canvas that the fixture
 * builds anew for each test. Points travel from world or screen space to viewport coordinates and
 * from there to canvas positions measured from the centre. Other tests cover reparenting, a
 * blocking image, grayscale materials, text measuring and a panel that shifts on tall screens.
 * Null arguments are expected to log an assertion and yield zero or do nothing, so those checks
 * read the log as well as the result.
 */
#include "framework/ui/CanvasHelper.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextGenerator.h"
#include "framework/ui/UIIphoneXAnchoredPositionAdjust.h"
#include "framework/ui/UIScene.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Zelkor::CanvasHelper;

// Makes adjust() callable from a test, so the moment and number of calls are under its control.
class Adjust : public Zelkor::UIIphoneXAnchoredPositionAdjust {
public:
    using UIIphoneXAnchoredPositionAdjust::adjust;
};

class CanvasHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvasObject = engine::World::createObject<RectTransform>("Canvas");
        canvas = canvasObject->addComponent<engine::Canvas>();
        canvasRect = canvasObject->getComponent<RectTransform>();
    }
    // The object is created directly under the parent and becomes its last child, which matters
    // where a test checks sibling order.
    Ref<SceneObject> child(const std::string& name, Ref<SceneObject> parent) {
        return engine::World::createObject<RectTransform>(name, &parent->transform());
    }
    Ref<SceneObject> canvasObject;
    Ref<engine::Canvas> canvas;
    Ref<RectTransform> canvasRect;
};

TEST_F(CanvasHelperTest, ViewportAndScreenPointsToCanvasPositions) {
    // The numbers below rest on this size, so the test stops here if it differs.
    ASSERT_EQ(canvasRect->rect().width, 1080.0f);  // a root canvas fits the 1080 x 1920 screen
    EXPECT_EQ(CanvasHelper::viewportToCanvasPosition(canvasRect, {0.5f, 0.5f, 0}), Vector3::zero());
    // The canvas origin is its centre: (1 - 0.5) * 1080 = 540 and (1 - 0.5) * 1920 = 960.
    EXPECT_EQ(CanvasHelper::viewportToCanvasPosition(canvasRect, {1, 1, 0}), (Vector3{540, 960, 0}));
    // Screen point (1080, 0) is viewport (1, 0), the lower right corner, hence 540 and -960.
    EXPECT_EQ(CanvasHelper::ScreenToCanvasPosition(canvasRect, {1080, 0, 0}), (Vector3{540, -960, 0}));
    EXPECT_EQ(CanvasHelper::viewportToCanvasPosition(nullptr, {1, 1, 0}), Vector3::zero());
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: canvasRect is null"));
}

TEST_F(CanvasHelperTest, WorldPointThroughACameraToTheCanvasAndOntoAnObject) {
    auto camObject = makeObject("camera");
    auto camera = camObject->addComponent<engine::Camera>();
    // Moved back along z so the world origin lies straight ahead and projects to the viewport
    // centre.
    camObject->transform().setPosition({0, 0, -10});
    auto marker = child("marker", canvasObject);
    auto markerRect = marker->getComponent<RectTransform>();
    // The camera's centre lands on the canvas centre (pivot 0.5).
    Vector2 p = CanvasHelper::worldToCanvasPosition(camera, canvasRect, {0, 0, 0}, markerRect);
    EXPECT_EQ(p, (Vector2{0, 0}));
    // Passing a rectangle also moves that object to the computed position; the calls below leave
    // it out.
    EXPECT_EQ(markerRect->anchoredPosition(), (Vector2{0, 0}));
    const Vector3 v = camera->worldToViewportPoint({1, 2, 0});
    p = CanvasHelper::worldToCanvasPosition(camera, canvasRect, {1, 2, 0});
    // The expected value repeats the viewport mapping, v.x * 1080 minus half the width, with a
    // tolerance for float rounding.
    EXPECT_NEAR(p.x, v.x * 1080 - 540, 1e-3f);
    EXPECT_NEAR(p.y, v.y * 1920 - 960, 1e-3f);
    EXPECT_EQ(CanvasHelper::worldToCanvasPosition(nullptr, canvasRect, {1, 2, 0}), (Vector2{0, 0}));
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: camera is null"));
}

TEST_F(CanvasHelperTest, PointerOnTheCanvasPlaneNeedsTheCanvasCamera) {
    // The canvas has no camera yet, so the result is zero and the missing camera is logged.
    EXPECT_EQ(CanvasHelper::mouseToScreenSpacePosition(canvas), Vector3::zero());
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: camera is null"));
    auto camera = makeObject("camera")->addComponent<engine::Camera>();
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->setRenderCamera(camera);
    canvas->setPlaneDistance(50.0f);
    const Vector3 p = CanvasHelper::mouseToScreenSpacePosition(canvas);
    // The pointer is at (0, 0) in this test, and the canvas plane distance serves as the depth of
    // the screen point.
    const Vector3 expected = camera->screenToWorldPoint({0, 0, 50.0f});
    EXPECT_EQ(p, expected);
}

TEST_F(CanvasHelperTest, SetParentStretchesAndResetsAsAsked) {
    auto panel = engine::World::createObject<RectTransform>("panel");
    // Scale and position start away from their defaults, so the resets below are visible.
    panel->transform().setLocalScale({2, 2, 2});
    panel->transform().setPosition({5, 5, 0});
    CanvasHelper::setParent(&canvasObject->transform(), &panel->transform(), true, true, true, true);
    auto rect = panel->getComponent<RectTransform>();
    EXPECT_EQ(panel->parent(), canvasObject.get());
    EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rect->offsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (Vector2{0, 0}));
    EXPECT_EQ(rect->localScale(), Vector3::one());
    // Anchors at the corners with zero offsets make the panel take the full canvas width.
    EXPECT_EQ(rect->rect().width, 1080.0f);

    auto dot = engine::World::createObject<RectTransform>("dot");
    dot->transform().setLocalScale({3, 3, 3});
    CanvasHelper::setParent(&panel->transform(), &dot->transform(), false, true, false, true);
    EXPECT_EQ(dot->transform().localPosition(), Vector3::zero());
    // The panel's own scale was reset to one above, so keeping the world scale leaves the local
    // scale near 3.
    EXPECT_NEAR(dot->transform().localScale().x, 3.0f, 1e-5f);  // not reset: world scale kept
    // Both arguments are checked in the same call: a null parent does not hide the message about
    // the child.
    CanvasHelper::setParent(nullptr, nullptr, true, true, true, true);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: parent is null"));
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: child is null"));
}

TEST_F(CanvasHelperTest, SceneUIBlockComesToTheFrontHalfBlack) {
    auto ui = canvasObject->addComponent<Zelkor::UIScene>();
    ui->setActiveBlock(true, 0.5f);  // no block: nothing
    auto blockObject = child("block", canvasObject);
    auto block = blockObject->addComponent<engine::Image>();
    // Added after the block, so the block is not already last and the check on back() proves that
    // it was moved.
    child("front", canvasObject);
    // Starts hidden, so the check on activeSelf() shows that the call turned it on.
    blockObject->setActive(false);
    ui->setBlock(block);
    ui->setActiveBlock(true, 0.5f);
    EXPECT_TRUE(blockObject->activeSelf());
    EXPECT_EQ(canvasObject->children().back(), blockObject.get());
    EXPECT_EQ(block->color(), (engine::Color{0, 0, 0, 0.5f}));
    ui->setActiveBlock(false, 0.9f);
    EXPECT_FALSE(blockObject->activeSelf());
    // Hiding leaves the colour alone: the 0.9 is ignored and the earlier 0.5 remains.
    EXPECT_EQ(block->color().a, 0.5f);
}

TEST_F(CanvasHelperTest, GrayScaleMaterialAndTextPreferredSize) {
    auto image = child("image", canvasObject)->addComponent<engine::Image>();
    CanvasHelper::setGrayScale(image, 0.75f);
    auto first = image->material();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shaderName(), "Zelkor/UIGrayScale");
    EXPECT_EQ(first->getFloat("_GrayScaleAmount"), 0.75f);
    CanvasHelper::setGrayScale(image, 0.0f);
    EXPECT_NE(image->material(), first);  // a new material every call
    // The shader is the framework's own: it comes back after the engine's shaders are reset.
    engine::Shader::reset();
    CanvasHelper::setGrayScale(image, 0.5f);
    ASSERT_TRUE(image->material());
    EXPECT_EQ(image->material()->shaderName(), "Zelkor/UIGrayScale");
    EXPECT_EQ(image->material()->getFloat("_GrayScaleAmount"), 0.5f);

    auto label = child("label", canvasObject);
    // The width of 50 is far less than the line needs, which forces the cap and wraps the text.
    label->getComponent<RectTransform>()->setSizeDelta({50, 500});
    auto text = label->addComponent<engine::Text>();
    const std::string s = "a rather long line of text";
    engine::TextGenerationSettings settings = text->generationSettings({50, 500});
    const Vector2 size = CanvasHelper::getTextPreferredSize(text, s, {10, 4});
    // The capped 50 plus the extra 10 gives 60.
    EXPECT_EQ(size.x, 60.0f);  // capped at the rectangle's width
    // The height is measured for text wrapped in the same 50 x 500 area, then the extra 4 is
    // added.
    EXPECT_EQ(size.y, engine::TextGenerator::getPreferredHeight(s, settings) + 4.0f);
}

TEST_F(CanvasHelperTest, TallScreensMoveTheAdjustingPanel) {
    auto panel = child("panel", canvasObject)->addComponent<Adjust>();
    auto rect = panel->getComponent<RectTransform>();
    panel->setAnchoredPositionOffset({0, -40});
    panel->adjust();  // 1080 x 1920
    // At 1920 / 1080, about 1.78, the screen does not count as tall and the offset is not applied.
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 0}));
    engine::Screen::setSize(1080, 2340);
    panel->adjust();
    panel->adjust();
    // 2340 / 1080 is about 2.17, so the offset applies. Each call adds it to the current position,
    // and two calls give 2 * -40 = -80; code that wants a single shift must call adjust() once.
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, -80}));
}

}  // namespace

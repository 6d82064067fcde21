#include "engine/ui/CanvasCamera.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/ScreenSpace.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/ExpectNear.h"

using namespace ui_test;
using engine::Camera;
using engine::RenderMode;
using engine::Vector3;

using testing_support::expectNear;

namespace {

class CanvasCameraTest : public UiTest {
protected:
    Ref<Camera> makeCamera(Vector3 position, float size) {
        Ref<SceneObject> o = makeObject("camera");
        o->transform().setPosition(position);
        Ref<Camera> camera = o->addComponent<Camera>();
        camera->setOrthographicSize(size);
        return camera;
    }
    // Counts the clicks of a button.
    Ref<engine::Button> countedButton(Ref<SceneObject> parent, Vector2 center, Vector2 size) {
        Ref<engine::Button> b = makeButton("button", parent, center, size);
        b->onClick().addListener([this] { ++clicks; });
        return b;
    }
    // Screen point of a world point through a camera.
    static Vector2 seen(const Camera& camera, Vector3 world) { return camera.worldToScreenPoint(world).xy(); }

    int clicks = 0;
};

}  // namespace

TEST_F(CanvasCameraTest, ScreenSpaceCameraCanvasSitsInFrontOfItsCameraAndFollowsIt) {
    // 1080 x 1920 screen, scale factor 2: the canvas is 540 x 960 canvas units.
    Ref<Camera> camera = makeCamera({10, 3, -10}, 5.0f);
    Ref<SceneObject> canvasObject = makeCanvas();
    Ref<engine::Canvas> canvas = canvasObject->getComponent<engine::Canvas>();
    canvas->setScaleFactor(2.0f);
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setPlaneDistance(10.0f);
    canvas->setRenderCamera(camera);
    RectTransform& root = rectOf(canvasObject);
    Ref<engine::Button> button = countedButton(canvasObject, {135, 720}, {100, 50});
    const RectTransform& rect = rectOf(button->sceneObject());

    // 10 world units of view height over 960 canvas units, centred on the camera's axis.
    EXPECT_NEAR(root.position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(root.position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(root.position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(root.localScale().x, 10.0f / 960.0f, 1e-6f);
    const Vector2 pixel{270, 1440};  // the button's centre in pixels
    expectNear(seen(*camera, rect.transformPoint({0, 0, 0})), pixel, 0.05f, "camera sees the button centre");
    ui().tap(pixel);
    EXPECT_EQ(clicks, 1);
    ui().tap({pixel.x + 110, pixel.y});  // 100 px wide either side of the centre
    EXPECT_EQ(clicks, 1);

    // The camera moves and zooms; from the next render pass on the canvas stays in front of it.
    // With the pivot at the lower left, the canvas corners still fill the view.
    root.setPivot({0, 0});
    camera->transform().setPosition({-4, 8, -20});
    camera->setOrthographicSize(8.0f);
    frames(1);
    EXPECT_NEAR(root.localScale().x, 16.0f / 960.0f, 1e-6f);
    const auto corners = root.worldCorners();
    expectNear(seen(*camera, corners[0]), {0, 0}, 0.05f, "lower-left corner");
    expectNear(seen(*camera, corners[2]), {1080, 1920}, 0.05f, "upper-right corner");
    EXPECT_NEAR(corners[0].z, -10.0f, 1e-4f);
    expectNear(seen(*camera, rect.transformPoint({0, 0, 0})), pixel, 0.05f, "button centre after the move");
    ui().tap(pixel);
    EXPECT_EQ(clicks, 2);

    // Without its camera the canvas falls back to the overlay placement and stays hittable.
    engine::World::destroyImmediate(camera->sceneObject());
    frames(1);
    EXPECT_NEAR(root.localScale().x, 2.0f, 1e-6f);
    ui().tap(pixel);
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(errors().empty());
}

TEST_F(CanvasCameraTest, WorldSpaceCanvasIsHitWhereItsCameraShowsIt) {
    Ref<Camera> camera = makeCamera({4, 3, -10}, 5.0f);  // aspect 1080 / 1920: 5.625 units wide
    Ref<SceneObject> canvasObject = makeCanvas();
    Ref<engine::Canvas> canvas = canvasObject->getComponent<engine::Canvas>();
    canvas->setRenderMode(RenderMode::WorldSpace);
    canvas->setRenderCamera(camera);
    RectTransform& root = rectOf(canvasObject);
    root.setSizeDelta({400, 200});
    root.setPosition({5, 2, 0});
    root.setLocalScale({0.01f, 0.01f, 0.01f});
    // A 100 x 50 button at the canvas centre: 1 x 0.5 world units around (5, 2).
    Ref<engine::Button> button = countedButton(canvasObject, {200, 100}, {100, 50});
    const RectTransform& rect = rectOf(button->sceneObject());

    // One unit right of the camera's axis and one below: viewport (0.5 + 1 / 5.625, 0.4).
    const Vector2 pixel{540.0f + 1080.0f / 5.625f, 768.0f};
    const std::optional<Vector2> center = engine::ScreenSpace::screenCenter(rect);
    ASSERT_TRUE(center.has_value());
    expectNear(*center, pixel, 0.05f, "button centre");
    ui().tap(pixel);
    EXPECT_EQ(clicks, 1);

    // The camera moves 2 units right: the button shows 2 / 5.625 of the screen width to the left.
    camera->transform().setPosition({6, 3, -10});
    const Vector2 moved{pixel.x - 2.0f * 1080.0f / 5.625f, pixel.y};
    expectNear(*engine::ScreenSpace::worldToScreen(rect, {5, 2, 0}), moved, 0.05f, "after the move");
    ui().tap(pixel);
    EXPECT_EQ(clicks, 1);
    ui().tap(moved);
    EXPECT_EQ(clicks, 2);

    // A perspective camera shows nothing behind it.
    camera->setOrthographic(false);
    EXPECT_FALSE(engine::CanvasCamera::worldToScreen(camera, {6, 3, -11}).has_value());
    EXPECT_TRUE(engine::CanvasCamera::worldToScreen(camera, {6, 3, 0}).has_value());
}

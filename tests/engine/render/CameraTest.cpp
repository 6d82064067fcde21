/*
 * Checks how cameras convert between world, viewport and screen points, and which camera counts as
 * the main one. Conversions depend on the Screen size, so the tests that use them set it before
 * making a camera. Positions and sizes are chosen so that the expected numbers can be worked out
 * by hand.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Screen.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/ExpectNear.h"

using engine::Camera;
using engine::Screen;
using engine::Vector3;

using testing_support::expectNear;

namespace {

class CameraTest : public render_test::RenderTest {};

}  // namespace

TEST_F(CameraTest, OrthographicConversionsFollowSizeAspectAndPosition) {
    Screen::setSize(1000, 2000);
    // Half the height is 5 and the aspect 0.5, so half the width is 2.5 around x = 2. The camera
    // sits at z = -10, which gives a point at z = 0 a depth of 10.
    auto cam = makeCamera(5.0f, 2.0f, 3.0f);  // sees x in [-0.5, 4.5], y in [-2, 8]
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    struct Case {
        Vector3 world;
        Vector3 viewport;
        Vector3 screen;
    } cases[] = {
        {{2.0f, 3.0f, 0.0f}, {0.5f, 0.5f, 10.0f}, {500.0f, 1000.0f, 10.0f}},
        {{4.5f, 8.0f, 0.0f}, {1.0f, 1.0f, 10.0f}, {1000.0f, 2000.0f, 10.0f}},
        {{-0.5f, -2.0f, 5.0f}, {0.0f, 0.0f, 15.0f}, {0.0f, 0.0f, 15.0f}},
        {{0.75f, 0.5f, 0.0f}, {0.25f, 0.25f, 10.0f}, {250.0f, 500.0f, 10.0f}},
    };
    // Each row is checked in both directions. In the last one, x = 0.75 is 1.25 from the left edge
    // of a view 5 wide, hence 0.25 of the viewport and 250 of 1000 pixels.
    for (const Case& c : cases) {
        expectNear(cam->worldToViewportPoint(c.world), c.viewport, 1e-4f, "world to viewport");
        expectNear(cam->worldToScreenPoint(c.world), c.screen, 1e-4f, "world to screen");
        expectNear(cam->viewportToWorldPoint(c.viewport), c.world, 1e-4f, "viewport to world");
        expectNear(cam->screenToWorldPoint(c.screen), c.world, 1e-4f, "screen to world");
    }
    const engine::Rect view = cam->worldViewRect();
    EXPECT_FLOAT_EQ(view.xMin(), -0.5f);
    EXPECT_FLOAT_EQ(view.yMax(), 8.0f);
    // A set aspect wins over the screen's until reset.
    cam->setAspect(2.0f);
    // With aspect 2 the view is 20 wide and starts at x = -8, so 17 lies at 25 / 20 = 1.25. Points
    // outside the view are not clamped.
    expectNear(cam->worldToViewportPoint({17.0f, 3.0f, 0.0f}), {1.25f, 0.5f, 10.0f}, 1e-4f, "set aspect");
    cam->resetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
}

TEST_F(CameraTest, RotatedAndPerspectiveCamerasRoundTrip) {
    Screen::setSize(800, 600);
    auto cam = makeCamera(4.0f, 1.0f, -2.0f);
    cam->transform().setEulerAngles({0.0f, 0.0f, 30.0f});
    for (bool ortho : {true, false}) {
        cam->setOrthographic(ortho);
        for (Vector3 p :
             {Vector3(0.0f, 0.0f, 0.0f), Vector3(3.0f, -1.0f, 4.0f), Vector3(-2.0f, 5.0f, 20.0f)}) {
            // The screen point keeps the depth in z. Without it, a pixel of a perspective camera
            // would stand for a whole line of points.
            expectNear(cam->screenToWorldPoint(cam->worldToScreenPoint(p)), p,
                       1e-4f, ortho ? "ortho" : "perspective");
        }
    }
    // A perspective camera sees tan(30 deg) * distance above its centre.
    cam->transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    // The point is 10 in front of the camera, so the top edge of the view is about 5.77 above the
    // centre.
    const float top = 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(cam->worldToViewportPoint({1.0f, -2.0f + top, 0.0f}).y, 1.0f, 1e-4f);
    // An orthographic ray starts on the near plane and runs along the view.
    cam->setOrthographic(true);
    // This pixel is the centre of the 800 by 600 screen, so the ray starts at the camera's own x
    // and y.
    const engine::CameraRay ray = cam->screenPointToRay({400.0f, 300.0f, 0.0f});
    expectNear(ray.origin, {1.0f, -2.0f, -10.0f + cam->nearClipPlane()}, 1e-4f, "ray origin");
    expectNear(ray.direction, {0.0f, 0.0f, 1.0f}, 1e-4f, "ray direction");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_FALSE(Camera::main());
    makeCamera(5.0f, 0.0f, 0.0f, "Untagged");
    EXPECT_FALSE(Camera::main());
    auto first = makeCamera(5.0f);
    auto second = makeCamera(6.0f);
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive object rules its camera out just as disabling the component does.
    second->sceneObject().setActive(false);
    EXPECT_FALSE(Camera::main());
    EXPECT_EQ(Camera::allCamerasCount(), 1);  // only the untagged one is active and enabled
    first->setEnabled(true);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    engine::World::destroy(first->sceneObject());
    frames(1);
    EXPECT_FALSE(Camera::main());
    // The registry still holds the untagged camera and the second one, although the second one's
    // object is inactive.
    EXPECT_EQ(Camera::registry().size(), 2u);
}

/*
 * Drives the play camera through its states and checks its zoom, its position and the state it
 * ends in. setStateCase() takes the state, a target and, for a cast, the flight time; it starts
 * the zoom, which then advances with the frames. Following is separate work done in lateUpdate(),
 * which the tests call by hand after a frame. The sizes that recur are 6.5 by default, 4.5 when
 * ready to cast, 9.5 during the cast and 4.2 for reeling.
 */
#include "game/fishing/camera/CameraController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/resources/Templates.h"
#include "content/fishing/RigTemplates.h"
#include "tests/game/fishing/FishingTest.h"

namespace {

using tidewake::CameraController;
using eCamera = tidewake::CameraController::eCamera;

class CameraControllerTest : public fishing_test::FishingTest {
protected:
    void SetUp() override {
        // Must come first: it loads the settings and registers the templates that the camera is
        // instantiated from.
        FishingTest::SetUp();
        camera = engine::instantiate(tidewake::content::kPlayCameraPath)->getComponent<CameraController>();
        camera->initialize();
        target = makeObject("Target");
        // Off the camera's position in x and y, and at z 0, so that both following and keeping the
        // camera's own depth of -10 can be seen.
        target->transform().setPosition({5.0f, 2.0f, 0.0f});
    }
    float size() { return camera->mainCamera()->orthographicSize(); }
    engine::Ref<engine::Transform> targetTransform() { return engine::Ref<engine::Transform>(&target->transform()); }
    // Frames of 1/60 s in `seconds`.
    static int framesOf(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

    engine::Ref<CameraController> camera;
    engine::Ref<engine::SceneObject> target;
};

// The cast's zoom: ready size, out to the casting size over 0.3 T, a 0.4 T wait, then in to the
// reeling size over 0.7 T (T = 2 s: 9.5 at 0.6 s, held until 1.4 s, 4.2 at 2.8 s).
TEST_F(CameraControllerTest, CastZoomFollowsTheFlightTime) {
    camera->setStateCase(eCamera::CastingReady, targetTransform());
    frames(framesOf(0.3f));
    EXPECT_NEAR(size(), 4.5f, 1e-4f);

    camera->setStateCase(eCamera::Casting, targetTransform(), {2.0f});
    // Half of the 0.6 s zoom out, so the size has to lie strictly between the two ends.
    frames(framesOf(0.3f));
    EXPECT_GT(size(), 4.5f);
    EXPECT_LT(size(), 9.5f);
    frames(framesOf(0.3f));
    EXPECT_NEAR(size(), 9.5f, 1e-4f);
    frames(framesOf(0.8f));
    EXPECT_NEAR(size(), 9.5f, 1e-4f) << "the 0.4 T wait";
    frames(framesOf(0.7f));
    EXPECT_LT(size(), 9.5f);
    EXPECT_GT(size(), 4.2f);
    // One frame more than the 168 that make up 2.8 s, so that rounding in the summed frame times
    // cannot leave the zoom just short of its end.
    frames(framesOf(0.7f) + 1);
    EXPECT_NEAR(size(), 4.2f, 1e-4f);
}

// Without the flight time the switch only reports it; nothing is indexed and no zoom starts.
TEST_F(CameraControllerTest, CastingWithoutFlightTimeOnlyReports) {
    camera->setStateCase(eCamera::Casting, targetTransform(), {});
    frames(30);
    EXPECT_FLOAT_EQ(size(), 6.5f);
    bool reported = false;
    for (const std::string& line : errors()) reported |= line.find("beginCasting argument length is 0") != std::string::npos;
    EXPECT_TRUE(reported);
    // The state changes even though the zoom was refused.
    EXPECT_EQ(camera->curState(), static_cast<int32_t>(eCamera::Casting));
}

TEST_F(CameraControllerTest, FollowKeepsTheLastTargetAndItsOwnDepth) {
    camera->setStateCase(eCamera::Follow, targetTransform());
    // An empty target does not clear the earlier one, and Idle goes on following it.
    camera->setStateCase(eCamera::Idle, {});
    EXPECT_TRUE(camera->target() == targetTransform());
    const engine::Vector3 start = camera->transform().position();
    for (int i = 0; i < 120; ++i) {
        frames(1);
        camera->lateUpdate();
    }
    const engine::Vector3 p = camera->transform().position();
    // The camera closes in gradually, so after two seconds it is compared with a tolerance; the
    // depth must match exactly.
    EXPECT_NEAR(p.x, 5.0f, 0.05f);
    EXPECT_NEAR(p.y, 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(p.z, start.z);
}

TEST_F(CameraControllerTest, LateUpdateWithoutTargetStandsStill) {
    camera->setStateCase(eCamera::Follow, {});
    const engine::Vector3 start = camera->transform().position();
    frames(1);
    camera->lateUpdate();
    EXPECT_TRUE(camera->transform().position() == start);
}

// ReelingEnd at the default size stays put without following; otherwise it zooms back to the
// default and follows the target again in Idle.
TEST_F(CameraControllerTest, ReelingEndZoomsBackOrStays) {
    camera->setStateCase(eCamera::ReelingEnd, targetTransform());
    // The size is already 6.5, so there is nothing to zoom back and the state remains ReelingEnd,
    // in which lateUpdate() does not move the camera.
    EXPECT_EQ(camera->curState(), static_cast<int32_t>(eCamera::ReelingEnd));
    const engine::Vector3 start = camera->transform().position();
    frames(1);
    camera->lateUpdate();
    EXPECT_TRUE(camera->transform().position() == start);

    camera->setStateCase(eCamera::CastingReady, targetTransform());
    frames(framesOf(0.3f));
    camera->setStateCase(eCamera::ReelingEnd, targetTransform());
    // Read before any frame has run: the change to Idle happens within the call, not when the zoom
    // ends.
    EXPECT_EQ(camera->curState(), static_cast<int32_t>(eCamera::Idle));
    frames(framesOf(0.7f));
    EXPECT_NEAR(size(), 6.5f, 1e-4f);
}

TEST_F(CameraControllerTest, NoneJumpsToTheTargetAndStopsTheZoom) {
    camera->setStateCase(eCamera::CastingReady, targetTransform());
    // Three of the 18 frames of the ready zoom, so it is still under way when None stops it.
    frames(3);
    const float mid = size();
    camera->setStateCase(eCamera::None, targetTransform());
    frames(10);
    EXPECT_FLOAT_EQ(size(), mid);
    // No lateUpdate() was called, so the jump is made by setStateCase() itself; z is -10, not the
    // target's 0.
    const engine::Vector3 p = camera->transform().position();
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_FLOAT_EQ(p.z, -10.0f);
}

TEST_F(CameraControllerTest, BlurSwitchesTheBlurComponent) {
    auto blur = camera->getComponent<tidewake::BoxBlur>();
    // The blur has to start switched off, or the first switch would prove nothing.
    EXPECT_FALSE(blur->enabled());
    camera->setActiveBlur(true);
    EXPECT_TRUE(camera->isBlurred());
    EXPECT_TRUE(blur->enabled());
    camera->setActiveBlur(false);
    EXPECT_FALSE(blur->enabled());
}

}  // namespace

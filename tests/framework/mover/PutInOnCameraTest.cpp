/*
 * Turns a camera toward a target until the target lies within an angular bound around the view
 * direction. Calls to update alternate with frames, so the turn is spread over many steps. The
 * bound is a share of the field of view, and the chosen type selects which axes are corrected.
 */
#include "framework/mover/PutInOnCamera.h"

#include <gtest/gtest.h>

#include "engine/core/math/Vector3.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::Vector3;

class PutInOnCameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = makeObject("camera")->addComponent<engine::Camera>();
        // A square view makes the horizontal and vertical bounds equal, so both come out at 15
        // degrees for a ratio of 0.5.
        camera->setAspect(1.0f);
        target = makeObject("target");
        frames(1);
    }
    float yaw() const { return camera->transform().localEulerAngles().y; }
    Ref<engine::Camera> camera;
    Ref<engine::SceneObject> target;
};

TEST_F(PutInOnCameraTest, TargetInsideTheBoundLeavesTheCameraAlone) {
    Zelkor::PutInOnCamera put;
    put.initialize(camera, target, Zelkor::PutInOnCamera::eType::All, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(put.boundVerticalFov(), 15.0f);
    EXPECT_FLOAT_EQ(put.boundHorizontalFov(), 15.0f);
    // An offset of 0.1 at distance 10 is about 0.57 degrees on each axis.
    target->transform().setPosition({0.1f, 0.1f, 10.0f});  // well inside 15 degrees
    for (int i = 0; i < 5; ++i) {
        put.update();
        frames(1);
    }
    EXPECT_NEAR(Vector3::angle(camera->transform().forward(), Vector3::forward()), 0.0f, 1e-3f);
}

TEST_F(PutInOnCameraTest, TurnsTowardATargetOutsideTheBoundUntilItIsInside) {
    Zelkor::PutInOnCamera put;
    put.initialize(camera, target, Zelkor::PutInOnCamera::eType::Width, 0.5f, 5.0f);
    target->transform().setPosition({10.0f, 0.0f, 10.0f});  // 45 degrees to the side
    const float start = Vector3::angle(camera->transform().forward(), Vector3{1, 0, 1});
    // 120 rounds leave time for the turn to settle. It starts 45 degrees off and should end near
    // 15, a turn of about 30.
    for (int i = 0; i < 120; ++i) {
        put.update();
        frames(1);
    }
    const float after = Vector3::angle(camera->transform().forward(), Vector3{1, 0, 1});
    EXPECT_LT(after, start);
    EXPECT_NEAR(after, 15.0f, 1.0f);  // stops at the edge of the bound
    // With Width the correction is sideways, so the view direction must not tilt up or down.
    EXPECT_NEAR(camera->transform().forward().y, 0.0f, 1e-4f);
}

TEST_F(PutInOnCameraTest, MissingCameraIsAsserted) {
    Zelkor::PutInOnCamera put;
    // Null arguments are logged here without stopping the call; the exception comes at the first
    // update.
    put.initialize(nullptr, nullptr, Zelkor::PutInOnCamera::eType::Width, 0.5f, 1.0f);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed: camera is null"));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed: target is null"));
    EXPECT_THROW(put.update(), engine::NullReference);
}

}  // namespace

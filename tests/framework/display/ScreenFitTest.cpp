// Screen-fit components: canvas match and orthographic size, once when they wake.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "framework/display/AutoOrthographicSizeMatch.h"
#include "framework/display/AutoReferenceResolutionMatch.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::Ref;

class ScreenFitTest : public testing_support::EngineTest {};

TEST_F(ScreenFitTest, NarrowScreensMatchTheWidthAndOthersTheHeight) {
    struct Case {
        int w, h;
        float match;
    };
    // Width over height decides: 0.45 and exactly 0.5 match the width (0), while 0.5625 and 2.22
    // match the height (1). The switch therefore lies above 0.5 and no higher than 0.5625.
    for (const Case& c : {Case{1080, 2400, 0.0f}, Case{1080, 1920, 1.0f}, Case{1000, 2000, 0.0f},
                          Case{2400, 1080, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        engine::Screen::setSize(c.w, c.h);
        Ref<engine::SceneObject> canvas = makeObject("canvas");
        Ref<engine::CanvasScaler> scaler = canvas->addComponent<engine::CanvasScaler>();
        // Neither expected result is 0.5, so a component that left the scaler alone would fail the
        // check.
        scaler->setMatchWidthOrHeight(0.5f);
        // Acts as it is added, so the screen size and the scaler must already be in place.
        canvas->addComponent<Zelkor::AutoReferenceResolutionMatch>();
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match);
    }
    // Without a scaler it does nothing.
    makeObject("bare")->addComponent<Zelkor::AutoReferenceResolutionMatch>();
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(ScreenFitTest, NarrowerThanTheReferenceWidensTheCamera) {
    struct Case {
        int w, h;
        engine::Vector2 reference;
        float size;
    };
    // The size is divided by r, the screen's aspect over the reference's, when r is below 1:
    // 1080/2400 = 0.45 against 720/1280 = 0.5625 gives 0.8, and 6.4 / 0.8 = 8. The last case has r
    // = 1.33 and keeps 6.4.
    const Case cases[] = {
        {1080, 2400, {720, 1280}, 8.0f},   // r = 0.8
        {1080, 1920, {720, 1280}, 6.4f},   // r = 1
        {1440, 1920, {720, 1280}, 6.4f},   // wider: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " ref " << c.reference.x << "x" << c.reference.y);
        engine::Screen::setSize(c.w, c.h);
        Ref<engine::CanvasScaler> scaler = makeObject("canvas")->addComponent<engine::CanvasScaler>();
        scaler->setReferenceResolution(c.reference);
        // Woken by hand after the authored scaler is set, as a template would have it.
        Ref<engine::SceneObject> cameraObject = makeObject("camera");
        // On an active object the fit would run inside addComponent, before m_mainCanvasScaler is
        // assigned.
        cameraObject->setActive(false);
        Ref<engine::Camera> camera = cameraObject->addComponent<engine::Camera>();
        camera->setOrthographicSize(6.4f);
        cameraObject->addComponent<Zelkor::AutoOrthographicSizeMatch>()->m_mainCanvasScaler = scaler;
        cameraObject->setActive(true);
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-5f);
    }
    EXPECT_TRUE(log().lines().empty());
    // The engine refuses a screen or reference of size 0, so no ratio of 0, inf or NaN arrives.
}

TEST_F(ScreenFitTest, AMissingScalerIsReportedAndChangesNothing) {
    Ref<engine::SceneObject> o = makeObject("camera");
    Ref<engine::Camera> camera = o->addComponent<engine::Camera>();
    camera->setOrthographicSize(6.4f);
    // The object is active, so the component wakes here with no scaler and reports it at once,
    // with no frame run.
    o->addComponent<Zelkor::AutoOrthographicSizeMatch>();
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed:"));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.4f);
}

}  // namespace

/*
 * Checks the routine helpers: starting and stopping through a handle, value ramps, fades,
 * ping-pong loops, interpolations, unscaled waits and a camera shake. Routines run on a host
 * behaviour and go on as frames are stepped, while callbacks append (value, done) pairs that the
 * tests compare. Work that is already finished at the start reports within the starting call, so
 * those checks step no frames.
 */
#include "framework/routine/RoutineHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/routine/Wait.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::RoutineHandle;
using Zelkor::RoutineHelper;

class Host : public engine::Behaviour {};

using Report = std::pair<double, bool>;

class RoutineHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = makeObject("host")->addComponent<Host>();
        frames(1);  // frame time 1/60 from here on
    }
    RoutineHelper::ValueCallback record() {
        return [this](double v, bool done) { reports.emplace_back(v, done); };
    }
    RoutineHelper::AlphaCallback recordAlpha() {
        // The float is widened to double in the report, so fractions such as 1/3 are compared with
        // a tolerance.
        return [this](float v, bool done) { reports.emplace_back(v, done); };
    }
    engine::Routine coForever() {
        for (;;) {
            // Counted before the wait, so the first tick comes with the start itself and one more
            // with each frame.
            ++ticks;
            co_await engine::nextFrame();
        }
    }
    engine::Routine coOneStep() {
        ++ticks;
        co_return;
    }

    Ref<Host> host;
    std::vector<Report> reports;
    int ticks = 0;
};

TEST_F(RoutineHelperTest, HandleProtocolStartsOnlyOnAnEmptyHandle) {
    RoutineHandle handle;
    RoutineHelper::startRoutine(host, handle, coForever());
    ASSERT_FALSE(handle.isEmpty());
    const RoutineHandle first = handle;
    // Creating a routine does not run its body, so the ignored one leaves ticks at 1.
    RoutineHelper::startRoutine(host, handle, coOneStep());  // ignored: handle set
    EXPECT_EQ(handle, first);
    EXPECT_EQ(ticks, 1);
    frames(2);
    EXPECT_EQ(ticks, 3);
    RoutineHelper::stopRoutine(host, handle);
    EXPECT_TRUE(handle.isEmpty());
    frames(1);
    EXPECT_EQ(ticks, 3);

    // A routine that ends by itself leaves its handle set, so a second start does nothing.
    RoutineHelper::startRoutine(host, handle, coOneStep());
    EXPECT_FALSE(handle.isEmpty());
    // Not empty does not mean running: the handle of a finished routine stays set until
    // stopRoutine clears it.
    EXPECT_FALSE(handle.isRunning());
    RoutineHelper::startRoutine(host, handle, coOneStep());
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineHelperTest, MissingOwnerIsAssertedAndSkipped) {
    RoutineHandle handle;
    RoutineHelper::startRoutine(nullptr, handle, coOneStep());
    RoutineHelper::stopRoutine(nullptr, handle);
    EXPECT_TRUE(handle.isEmpty());
    EXPECT_EQ(ticks, 0);
    // One error for each of the two calls; neither throws.
    EXPECT_EQ(log().of(LogType::Error).size(), 2u);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: owner is null"));
}

TEST_F(RoutineHelperTest, RampsReportTheDestinationWhenAlreadyPast) {
    // Going up from 5 to 3, or down from 3 to 5, has nowhere to go, so each ramp gives its
    // destination once with done set.
    host->startRoutine(RoutineHelper::coValueUp(5, 3, 1, record()));
    host->startRoutine(RoutineHelper::coValueDown(3, 5, 1, record()));
    EXPECT_EQ(reports, (std::vector<Report>{{3, true}, {5, true}}));
}

TEST_F(RoutineHelperTest, RampCapsItsLastStepThenReportsDone) {
    // The second step would reach 4/3 and is capped to 1.0 with done still false; a separate
    // report of 1.0 then says done.
    host->startRoutine(RoutineHelper::coValueUp(0, 1, 40, record()));  // 2/3 per frame
    frames(3);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_NEAR(reports[0].first, 40.0 / 60.0, 1e-6);
    EXPECT_FALSE(reports[0].second);
    EXPECT_EQ(reports[1], (Report{1.0, false}));
    EXPECT_EQ(reports[2], (Report{1.0, true}));
}

TEST_F(RoutineHelperTest, FadesRunTheirNamedDirections) {
    // Going by the values, fading in runs from 1 down to 0 and fading out from 0 up to 1. At 0.05
    // s, or three frames, a step is 1/3, followed by the done report.
    host->startRoutine(RoutineHelper::coFadeInAlpha(0.05f, recordAlpha()));
    frames(4);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_NEAR(reports[0].first, 1.0 - 1.0 / 3.0, 1e-5);
    EXPECT_NEAR(reports[2].first, 0.0, 1e-5);
    EXPECT_EQ(reports[3], (Report{0.0, true}));

    reports.clear();
    host->startRoutine(RoutineHelper::coFadeOutAlpha(0.05f, recordAlpha()));
    frames(4);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_NEAR(reports[0].first, 1.0 / 3.0, 1e-5);
    EXPECT_EQ(reports[3], (Report{1.0, true}));

    reports.clear();
    // A zero or negative duration skips the steps and reports the end value at once.
    host->startRoutine(RoutineHelper::coFadeInAlpha(0.0f, recordAlpha()));
    host->startRoutine(RoutineHelper::coFadeOutAlpha(-1.0f, recordAlpha()));
    EXPECT_EQ(reports, (std::vector<Report>{{0.0, true}, {1.0, true}}));
}

TEST_F(RoutineHelperTest, PingPongValueSeesBothRampsAndEndsWithoutLoop) {
    // A speed of 60 per second is 1 per frame, so each ramp makes one step and one done report.
    // The up ramp's done passes through to the callback and does not mean that the whole routine
    // is over.
    host->startRoutine(RoutineHelper::coPingPongValue(host, 0, 1, 60, false, record()));
    frames(6);
    EXPECT_EQ(reports, (std::vector<Report>{{1, false}, {1, true}, {0, false}, {0, true}}));
    EXPECT_EQ(host->routineCount(), 0u);
}

TEST_F(RoutineHelperTest, LoopsWhoseHalvesEndAtOnceWaitAFrameInsteadOfSpinning) {
    // Both halves of this loop finish at once, giving two reports per pass. One pass at the start
    // and one in each of three frames make 8; without a wait between passes, the start would not
    // return.
    RoutineHelper::pingPongAlpha(host, 0.0f, recordAlpha());
    // Covers equal end values together with a null callback, which the loop has to tolerate.
    RoutineHelper::pingPongValue(host, 1, 1, 1, true, nullptr);
    EXPECT_EQ(reports.size(), 2u);
    frames(3);
    EXPECT_EQ(reports.size(), 8u);
    EXPECT_EQ(reports[6], (Report{0.0, true}));
    EXPECT_EQ(reports[7], (Report{1.0, true}));
}

TEST_F(RoutineHelperTest, ValueChangeTakesTheDownRampForEqualValues) {
    host->startRoutine(RoutineHelper::coValueChange(host, 2, 2, 1, record()));
    // Equal ends count as finished, so there is one report and no frame is needed.
    EXPECT_EQ(reports, (std::vector<Report>{{2, true}}));
}

TEST_F(RoutineHelperTest, IntegerAndVectorLerps) {
    std::vector<int32_t> none;
    // With a zero or negative duration these interpolations make no call at all, unlike the ramps
    // and fades, which report their end. Code that relies on the last value must not pass such a
    // duration.
    host->startRoutine(RoutineHelper::coLerp(0.0f, 0, 3, true, [&](int32_t v) { none.push_back(v); }));
    host->startRoutine(RoutineHelper::coLerpVector3(-1.0f, {}, {1, 1, 1}, true,
                                                    [&](engine::Vector3) { none.push_back(9); }));
    EXPECT_TRUE(none.empty());

    // Unscaled steps of 0.5 s (the scaled frame time is capped at 1/3 s).
    player().setFrameTime(0.5f);
    // One frame passes so that the new frame time is in force before the routines start.
    frames(1);
    std::vector<int32_t> ints;
    host->startRoutine(RoutineHelper::coLerp(1.0f, 0, 3, false, [&](int32_t v) { ints.push_back(v); }));
    frames(3);
    EXPECT_EQ(ints, (std::vector<int32_t>{1, 3}));  // 1.5 truncated, then the end

    std::vector<engine::Vector3> points;
    host->startRoutine(RoutineHelper::coLerpVector3(1.0f, {0, 0, 0}, {2, 4, 0}, false,
                                                    [&](engine::Vector3 v) { points.push_back(v); }));
    // Half of the 1 s duration gives the midpoint (1, 2, 0), the next step gives the end, and the
    // third frame adds nothing.
    frames(3);
    EXPECT_EQ(points, (std::vector<engine::Vector3>{{1, 2, 0}, {2, 4, 0}}));
}

TEST_F(RoutineHelperTest, UnscaledWaitCountsWhileTimeIsStopped) {
    engine::Time::setTimeScale(0.0f);
    // 0.1 s is six frames of 1/60 s, so the wait is still on after four and over after seven,
    // although scaled time stands still.
    RoutineHandle wait = host->startRoutine(RoutineHelper::coWaitUnscaleDeltaTimeWait(0.1f));
    frames(4);
    EXPECT_TRUE(wait.isRunning());
    frames(3);
    EXPECT_FALSE(wait.isRunning());
}

}  // namespace

namespace {

class CameraShakeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto cam = makeObject("Main Camera");
        // The shake takes no camera argument and finds this one by its tag.
        cam->setTag("MainCamera");
        camera = cam->addComponent<engine::Camera>();
        // A position away from the origin lets the tests tell a real return from a reset to zero.
        camera->transform().setPosition({1, 2, -10});
        host = makeObject("host")->addComponent<Host>();
        frames(1);
    }
    engine::Ref<engine::Camera> camera;
    engine::Ref<Host> host;
};

TEST_F(CameraShakeTest, NoShakesPutsTheCameraBackAndCallsBackAtOnce) {
    int called = 0;
    camera->transform().setPosition({1, 2, -10});
    // With a count of 0 there is nothing to wait for, so the callback comes within the starting
    // call.
    host->startRoutine(RoutineHelper::coCameraShake(0, 1.0f, 10.0f, [&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(camera->transform().position(), (engine::Vector3{1, 2, -10}));
}

TEST_F(CameraShakeTest, ShakesWithinTheWeightThenReturns) {
    int called = 0;
    float furthest = 0.0f;
    engine::RoutineHandle shake =
        host->startRoutine(RoutineHelper::coCameraShake(3, 0.5f, 20.0f, [&] { ++called; }));
    // The limit of 120 frames keeps a shake that does not end from hanging the test. The distance
    // is sampled after each frame to catch the largest shift.
    for (int i = 0; i < 120 && shake.isRunning(); ++i) {
        frames(1);
        furthest = std::max(
            furthest, engine::Vector3::distance(camera->transform().position(), engine::Vector3{1, 2, -10}));
    }
    EXPECT_FALSE(shake.isRunning());
    EXPECT_EQ(called, 1);
    EXPECT_GT(furthest, 0.0f);
    // The factor is just above the square root of 2: shifts of up to 0.5 along two axes reach at
    // most about 0.707.
    EXPECT_LE(furthest, 0.5f * 1.4143f);
    EXPECT_EQ(camera->transform().position(), (engine::Vector3{1, 2, -10}));
}

TEST_F(CameraShakeTest, WithoutAMainCameraTheRoutineEndsLogged) {
    // Without the tag the camera is not found. The routine then ends with one logged exception,
    // and the callback is not called.
    camera->sceneObject().setTag("Untagged");
    int called = 0;
    host->startRoutine(RoutineHelper::coCameraShake(2, 1.0f, 1.0f, [&] { ++called; }));
    EXPECT_EQ(called, 0);
    EXPECT_EQ(exceptions().size(), 1u);
}

}  // namespace

namespace {

TEST_F(RoutineHelperTest, CallbacksOwningStateSurviveNestedRamps) {
    // The shared count stands for state owned by a callback. The callbacks are temporaries that
    // are gone after each statement, so the routines have to keep their own copies through the
    // nested ramps.
    auto count = std::make_shared<int>(0);
    host->startRoutine(
        RoutineHelper::coPingPongValue(host, 0, 1, 30, false, [count](double, bool) { ++*count; }));
    RoutineHelper::pingPongAlpha(host, 0.05f, [count](float, bool) { ++*count; });
    host->startRoutine(RoutineHelper::coValueChange(host, 0, 1, 30, [count](double, bool) { ++*count; }));
    frames(20);
    EXPECT_GT(*count, 20);
    // The alpha loop does not end by itself. Stopping the routines must also release the callbacks
    // they hold, which leaves this test's pointer as the sole owner.
    host->stopAllRoutines();
    EXPECT_EQ(count.use_count(), 1);
}

}  // namespace

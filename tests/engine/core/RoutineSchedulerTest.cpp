/*
 * Runs small coroutines on a host component and checks the frame in which each of them resumes,
 * ends or is stopped. The coroutines append labels, often with the frame number, to a trace that
 * the tests compare with an exact list; others only count their passes. Starting a routine runs it
 * up to its first pause, and stepping the player resumes it later. The tests cover the kinds of
 * wait, routines that await other routines, exceptions, and the ways a host or a handle ends a
 * routine.
 */
#include "engine/core/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "tests/support/EngineReset.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using engine::World;
using testing_support::Probe;
using Trace = std::vector<std::string>;

namespace {

class RoutineTest : public testing_support::EngineTest {
protected:
    // The host must be made after the base set-up, which prepares the engine, and the trace is
    // cleared last so that each test starts with an empty one.
    void SetUp() override {
        EngineTest::SetUp();
        host = makeObject("host")->addComponent<Probe>(hostTrace, "host");
        trace.clear();
    }
    // "label@frame" entries make the resume frame visible.
    void mark(const std::string& label) { trace.push_back(label + "@" + std::to_string(Time::frameCount())); }

    Ref<Probe> host;
    Trace hostTrace;  // the probes' own hooks, kept apart from the routines' marks
};

// Takes the fixture by pointer because the coroutine goes on using its trace after the call has
// returned; the fixture outlives the frames stepped in the test.
Routine coSteps(RoutineTest* t, int steps) {
    t->trace.push_back("first");
    for (int i = 0; i < steps; ++i) {
        co_await engine::nextFrame();
        t->trace.push_back("step@" + std::to_string(Time::frameCount()));
    }
}

Routine coSeconds(Trace& trace, float s) {
    co_await engine::seconds(s);
    trace.push_back("done@" + std::to_string(Time::frameCount()));
}

Routine coRealtime(Trace& trace, float s) {
    co_await engine::realtimeSeconds(s);
    trace.push_back("real@" + std::to_string(Time::frameCount()));
}

Routine coChild(Trace& trace, int frames, bool fail) {
    trace.push_back("child.first");
    for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
    trace.push_back("child.last@" + std::to_string(Time::frameCount()));
    if (fail) throw std::runtime_error("child failed");
}

Routine coParent(Trace& trace, int childFrames, bool childFails) {
    trace.push_back("parent.first");
    co_await coChild(trace, childFrames, childFails);
    trace.push_back("parent.resumed@" + std::to_string(Time::frameCount()));
}

// Counts one pass inside the start call and one more per resumed frame, so after n frames a
// running routine shows n + 1.
Routine coForever(int& count) {
    for (;;) {
        ++count;
        co_await engine::nextFrame();
    }
}

// Sets reached just before throwing, which lets a test tell a routine that failed at its end from
// one that was not resumed.
Routine coThrowAfter(int frames, int& reached) {
    for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
    reached = 1;
    throw std::runtime_error("routine failed");
}

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsInPhase6) {
    host->on("update", [this](Probe&) { mark("update"); });
    host->on("late", [this](Probe&) { mark("late"); });
    RoutineHandle h = host->startRoutine(coSteps(this, 2));
    EXPECT_EQ(trace, (Trace{"first"}));
    EXPECT_TRUE(h.isRunning());
    frames(3);
    // The step marks fall between update and late in each frame. With two steps the routine ends
    // in frame 2, so frame 3 shows the hooks alone.
    EXPECT_EQ(trace, (Trace{"first", "update@1", "step@1", "late@1", "update@2", "step@2", "late@2",
                            "update@3", "late@3"}));
    // The handle stays set and safe after the end.
    EXPECT_FALSE(h.isEmpty());
    EXPECT_FALSE(h.isRunning());
    host->stopRoutine(h);
    EXPECT_EQ(engine::RoutineScheduler::runningCount(), 0u);
}

TEST_F(RoutineTest, SecondsCountScaledTimeAndStallAtTimeScaleZero) {
    host->startRoutine(coSeconds(trace, 0.5f));
    // 0.5 s comes due at frame 30, which makes each of these frames 1/60 s; after 29 frames the
    // wait is still short.
    frames(29);
    EXPECT_TRUE(trace.empty());
    frames(1);
    EXPECT_EQ(trace, (Trace{"done@30"}));

    trace.clear();
    // A wait of zero seconds still pauses once: started after frame 30, it resumes in frame 31 and
    // not inside the start call.
    host->startRoutine(coSeconds(trace, 0.0f));
    frames(1);
    EXPECT_EQ(trace, (Trace{"done@31"}));

    trace.clear();
    Time::setTimeScale(0.0f);
    host->startRoutine(coSeconds(trace, 0.1f));
    host->startRoutine(coRealtime(trace, 0.1f));
    frames(120);
    // The real-time wait ignores the time scale: 0.1 s is 6 frames, so it ends at 31 + 6 = 37. The
    // scaled wait makes no progress during all 120 frames.
    EXPECT_EQ(trace, (Trace{"real@37"}));
    Time::setTimeScale(1.0f);
    frames(6);
    // The stalled wait still needs its whole 0.1 s once time runs again: 31 + 120 + 6 = 157.
    EXPECT_EQ(trace.back(), "done@157");
}

TEST_F(RoutineTest, SecondsResumeInTheFrameWhoseFixedStepsReachThem) {
    // 0.02 s frames: five frames make 0.1 s (five fixed steps ran), although the summed float
    // frame times fall a hair short of 0.1.
    struct Case {
        float wait;
        int expectedFrame;
    };
    // A wait that is not a whole number of steps ends in the first frame past it: 0.11 s is over
    // five steps (0.10) and under six (0.12), hence frame 6.
    for (const Case c : {Case{0.1f, 5}, Case{0.3f, 15}, Case{1.0f, 50}, Case{0.11f, 6}}) {
        testing_support::resetEngine();
        host = makeObject("host")->addComponent<Probe>(hostTrace, "host");
        trace.clear();
        host->startRoutine(coSeconds(trace, c.wait));
        // The limit of 60 frames lies above the longest expected wait of 50, so a wait that does
        // not end fails the comparison instead of looping on.
        for (int i = 0; i < 60 && trace.empty(); ++i) player().step(0.02f);
        EXPECT_EQ(trace, (Trace{"done@" + std::to_string(c.expectedFrame)})) << c.wait;
    }
}

TEST_F(RoutineTest, UntilTestsAtOnceThenEachFrame) {
    bool flag = true;
    // The lambda captures nothing and takes its state as parameters, since parameters are kept in
    // the coroutine frame across pauses while captures would live in the lambda object.
    auto co = [](Trace& trace, bool& flag) -> Routine {
        co_await engine::until([&] { return flag; });
        trace.push_back("passed@" + std::to_string(Time::frameCount()));
        flag = false;
        co_await engine::until([&] { return flag; });
        trace.push_back("again@" + std::to_string(Time::frameCount()));
    };
    host->startRoutine(co(trace, flag));
    // The condition is already true, so the routine passes the first wait at frame 0, inside the
    // start call. It then clears the flag, which makes the second wait pause.
    EXPECT_EQ(trace, (Trace{"passed@0"}));
    frames(3);
    flag = true;
    frames(1);
    EXPECT_EQ(trace.back(), "again@4");
}

TEST_F(RoutineTest, AnAwaitedRoutineResumesItsWaiterInTheFrameItEnds) {
    // Table: child frames before its last step, and whether it throws there.
    struct Case {
        int childFrames;
        bool fails;
        Trace expected;
    };
    // With no child frames both routines finish inside the start call, at frame 0. A child that
    // throws still lets its parent resume in the same frame, so the failing row has the same shape
    // as the others.
    const Case cases[] = {
        {0, false, {"parent.first", "child.first", "child.last@0", "parent.resumed@0"}},
        {2, false, {"parent.first", "child.first", "child.last@2", "parent.resumed@2"}},
        {1, true, {"parent.first", "child.first", "child.last@1", "parent.resumed@1"}},
    };
    for (const Case& c : cases) {
        testing_support::resetEngine();
        trace.clear();
        auto h = makeObject("h")->addComponent<Probe>(hostTrace, "h");
        trace.clear();
        h->startRoutine(coParent(trace, c.childFrames, c.fails));
        frames(4);
        EXPECT_EQ(trace, c.expected) << c.childFrames;
        EXPECT_EQ(engine::RoutineScheduler::runningCount(), 0u);
    }
    // The failing case is the last row, so no engine reset comes between its exception and this
    // look at the log.
    EXPECT_TRUE(log().contains(engine::LogType::Exception, "child failed"));
}

TEST_F(RoutineTest, AwaitingARunningRoutineByHandle) {
    RoutineHandle child = host->startRoutine(coChild(trace, 3, false));
    auto waiter = [](Trace& trace, RoutineHandle h) -> Routine {
        co_await h;
        trace.push_back("waiter@" + std::to_string(Time::frameCount()));
    };
    host->startRoutine(waiter(trace, child));
    frames(4);
    EXPECT_EQ(trace, (Trace{"child.first", "child.last@3", "waiter@3"}));
    // An ended routine does not pause its waiter.
    host->startRoutine(waiter(trace, child));
    // The child ended in frame 3, so this waiter runs through its await and finishes inside the
    // start call, with the frame count still at 4.
    EXPECT_EQ(trace.back(), "waiter@4");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutine) {
    int reached = 0, other = 0;
    RoutineHandle bad = host->startRoutine(coThrowAfter(1, reached));
    host->startRoutine(coForever(other));
    frames(3);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(bad.isRunning());
    // One pass at the start and one in each of three frames make 4: the neighbour loses nothing
    // when the other routine throws in frame 1.
    EXPECT_EQ(other, 4);
    EXPECT_EQ(exceptions(), (std::vector<std::string>{"routine failed"}));
    // The exception does not disable the host either, whose update hook ran in all three frames.
    EXPECT_EQ(host->count("update"), 3);
}

TEST_F(RoutineTest, DestroyAndDeactivationStopRoutinesForGood) {
    int onDestroyed = 0, onDeactivated = 0, onDisabled = 0;
    auto other = makeObject("other")->addComponent<Probe>(hostTrace, "other");
    host->startRoutine(coForever(onDestroyed));
    other->startRoutine(coForever(onDeactivated));
    auto third = makeObject("third")->addComponent<Probe>(hostTrace, "third");
    third->startRoutine(coForever(onDisabled));
    frames(1);

    World::destroy(Ref<engine::SceneObject>(&host->sceneObject()));
    other->sceneObject().setActive(false);
    third->setEnabled(false);  // disabling alone does not stop
    frames(1);                 // the destroyed host's routine still runs this frame
    // Each counter stood at 2 after the start and one frame. Deferred destruction and disabling
    // both allow a third pass in this frame, while deactivation stops the routine at once and
    // leaves it at 2.
    EXPECT_EQ(onDestroyed, 3);
    EXPECT_EQ(onDeactivated, 2);
    EXPECT_EQ(onDisabled, 3);
    other->sceneObject().setActive(true);
    frames(2);
    EXPECT_EQ(onDestroyed, 3);
    EXPECT_EQ(onDeactivated, 2);  // not resumed on reactivation
    EXPECT_EQ(onDisabled, 5);
    EXPECT_EQ(other->routineCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveHostLogsAndRunsNothing) {
    host->sceneObject().setActive(false);
    bool ran = false;
    auto co = [](bool& ran) -> Routine {
        ran = true;
        co_return;
    };
    // Calling the coroutine only creates it; its body waits for the scheduler. A refused start
    // therefore leaves ran false and returns an empty handle.
    RoutineHandle h = host->startRoutine(co(ran));
    EXPECT_TRUE(h.isEmpty());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "inactive"));
}

TEST_F(RoutineTest, StoppingFromInsideAndStoppingAParentWithItsChild) {
    int count = 0;
    RoutineHandle self;
    // The handle is passed by reference because it is assigned only after startRoutine returns,
    // when the first pass is already over. Stopping on the second pass, in frame 1, makes sure it
    // is set.
    auto stopsItself = [](Ref<Probe> host, RoutineHandle& self, int& count) -> Routine {
        for (;;) {
            if (++count == 2) host->stopRoutine(self);
            co_await engine::nextFrame();
        }
    };
    self = host->startRoutine(stopsItself(host, self, count));
    frames(4);
    // The second pass runs on to its co_await after the stop and is not resumed from there, so the
    // count stays at 2.
    EXPECT_EQ(count, 2);

    trace.clear();
    RoutineHandle parent = host->startRoutine(coParent(trace, 5, false));
    frames(1);
    host->stopRoutine(parent);
    // The child had four more frames to wait, so six are enough to show child.last if stopping the
    // parent had left it running.
    frames(6);
    EXPECT_EQ(trace, (Trace{"parent.first", "child.first"}));
    EXPECT_EQ(engine::RoutineScheduler::runningCount(), 0u);

    int a = 0, b = 0;
    host->startRoutine(coForever(a));
    host->startRoutine(coForever(b));
    host->stopAllRoutines();
    frames(2);
    // Each routine made its one pass inside the start call before both were stopped, so the sum is
    // 1 + 1.
    EXPECT_EQ(a + b, 2);
}

TEST_F(RoutineTest, AHostDestroyedFromItsOwnRoutineStopsItAtThePause) {
    auto co = [](Ref<Probe> host, int& after) -> Routine {
        co_await engine::nextFrame();
        World::destroyImmediate(Ref<engine::SceneObject>(&host->sceneObject()));
        ++after;  // still runs up to the next pause
        co_await engine::nextFrame();
        ++after;
    };
    int after = 0;
    host->startRoutine(co(host, after));
    frames(3);
    // Destroying the host does not cut the running step short: the first increment happens, and
    // the pause after it is where the routine ends.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(host.isValid());
    EXPECT_EQ(engine::RoutineScheduler::runningCount(), 0u);
}

namespace {
// The first test happens at the start and gives 1, the next two frames give 2 and 3, so the wait
// passes in frame 2.
Routine coUntilOwning(std::shared_ptr<int> counter, bool& passed) {
    // The predicate owns a shared counter: it must be destroyed exactly once.
    auto ready = [counter] { return ++*counter >= 3; };
    co_await engine::until(ready);
    passed = true;
}
}  // namespace

TEST_F(RoutineTest, UntilWithAnOwningPredicateReleasesItOnce) {
    auto counter = std::make_shared<int>(0);
    bool passed = false;
    host->startRoutine(coUntilOwning(counter, passed));
    frames(4);
    EXPECT_TRUE(passed);
    // Once the routine has ended, the parameter and the predicate's copies must all have let go,
    // leaving the test's own pointer as the one owner. A copy that was not released would keep the
    // count above 1.
    EXPECT_EQ(counter.use_count(), 1);
}

/*
 * Pins down the player's frame: the order of its phases, what may change while one is running, and
 * when a frame is refused. Most tests attach Probe behaviours, which append their callbacks to a
 * shared trace, and add phase hooks that run after the engine's own work in that phase. They then
 * step frames and compare the trace or the call counts. Destruction requested during a frame is
 * deferred to Cleanup, while immediate destruction and changes to the active or enabled state take
 * effect within the current pass.
 */
#include "engine/core/Player.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

using engine::Phase;
using engine::Ref;
using engine::Routine;
using engine::World;
using testing_support::filtered;
using testing_support::Probe;
using Trace = std::vector<std::string>;

namespace {

class PlayerTest : public testing_support::EngineTest {};

// An endless routine that writes its mark after each wait, so the trace shows the point in the
// frame where it was resumed, not where it was started.
Routine coMark(Trace& trace, bool endOfFrame) {
    for (;;) {
        if (endOfFrame) {
            co_await engine::endOfFrame();
            trace.push_back("routine.endOfFrame");
        } else {
            co_await engine::nextFrame();
            trace.push_back("routine.nextFrame");
        }
    }
}

}  // namespace

TEST_F(PlayerTest, AFrameRunsItsTwelvePhasesInOrder) {
    for (int p = 1; p <= 12; ++p) {
        auto phase = static_cast<Phase>(p);
        player().addPhaseHook(phase, [this, phase](const engine::FrameContext&) {
            trace.push_back("hook." + std::string(engine::phaseName(phase)));
        });
    }
    auto o = makeObject("o");
    auto probe = o->addComponent<Probe>(trace, "p");
    probe->startRoutine(coMark(trace, false));
    probe->startRoutine(coMark(trace, true));
    bool destroyed = false;
    auto doomed = makeObject("doomed")->addComponent<Probe>(trace, "doomed");
    // The destroy is requested in Update, yet the doomed probe still gets its late and gui calls;
    // its disable and destroy come in Cleanup. The flag keeps the request to one.
    probe->on("update", [&](Probe&) {
        if (!destroyed) World::destroy(Ref<engine::SceneObject>(&doomed->sceneObject()));
        destroyed = true;
    });
    // Drops the awake and enable entries written while the objects were built, leaving just the
    // frame itself.
    trace.clear();
    player().step(0.02f);  // exactly one fixed step
    const Trace expected = {
        "hook.Time",        "p.start",
        "doomed.start",     "hook.Start",
        "p.fixed",          "doomed.fixed",
        "hook.FixedUpdate", "p.update",
        "doomed.update",    "hook.Update",
        "hook.UiEvents",    "routine.nextFrame",
        "hook.Routines",    "hook.Animation",
        "hook.Tweens",      "p.late",
        "doomed.late",      "hook.LateUpdate",
        "hook.Render",      "p.gui",
        "doomed.gui",       "routine.endOfFrame",
        "hook.EndOfFrame",  "doomed.disable",
        "doomed.destroy",   "hook.Cleanup",
    };
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(player().inFrame());
}

TEST_F(PlayerTest, ExceptionsEscapingHooksAreLoggedAndTheFrameGoesOn) {
    auto bad = makeObject("bad")->addComponent<Probe>(trace, "bad");
    auto good = makeObject("good")->addComponent<Probe>(trace, "good");
    Ref<engine::SceneObject> missing;
    // Using an empty Ref throws, and the exception ends this callback alone. The probe's late and
    // gui callbacks still run in the same frame.
    bad->on("update", [&](Probe&) { (void)missing->name(); });
    bad->on("late", [](Probe&) { throw std::runtime_error("late failure"); });
    int hookRuns = 0;
    player().addPhaseHook(Phase::Tweens, [&](const engine::FrameContext&) {
        ++hookRuns;
        throw std::logic_error("hook failure");
    });
    frames(3);
    EXPECT_EQ(good->count("update"), 3);
    EXPECT_EQ(good->count("late"), 3);
    EXPECT_EQ(bad->count("gui"), 3);
    EXPECT_EQ(hookRuns, 3);
    auto ex = exceptions();
    // Three throwing callbacks over three frames give nine entries, in phase order within each
    // frame: Update, Tweens, LateUpdate.
    ASSERT_EQ(ex.size(), 9u);
    EXPECT_NE(ex[0].find("Object reference not set"), std::string::npos);
    EXPECT_EQ(ex[1], "hook failure");
    EXPECT_EQ(ex[2], "late failure");
}

TEST_F(PlayerTest, HooksRunByOrderAndCanBeRemovedFromInside) {
    Trace order;
    engine::Player::HookId self = 0;
    player().addPhaseHook(
        Phase::Update, [&](const engine::FrameContext&) { order.push_back("b"); }, 5);
    // The hook captures its id by reference because the id is assigned after the lambda is made.
    // It has the same order value as "b" and runs after it, by registration. Removing itself while
    // running does not disturb the pass, and it is absent from the second frame.
    self = player().addPhaseHook(
        Phase::Update,
        [&](const engine::FrameContext&) {
            order.push_back("once");
            player().removePhaseHook(self);
        },
        5);
    player().addPhaseHook(
        Phase::Update, [&](const engine::FrameContext&) { order.push_back("a"); }, -1);
    frames(2);
    EXPECT_EQ(order, (Trace{"a", "b", "once", "a", "b"}));
}

TEST_F(PlayerTest, RunUntilStopsWhenThePredicateHoldsOrTimeRunsOut) {
    EXPECT_TRUE(player().runUntil([] { return engine::Time::frameCount() >= 10; }, 5.0));
    EXPECT_EQ(engine::Time::frameCount(), 10);
    // One second of running adds 60 frames, from 10 to 70, so runUntil steps at 1/60 s.
    EXPECT_FALSE(player().runUntil([] { return false; }, 1.0));
    EXPECT_EQ(engine::Time::frameCount(), 70);
    // The predicate is tested before any frame is run, so a condition that already holds succeeds
    // even with no time allowed.
    EXPECT_TRUE(player().runUntil([] { return true; }, 0.0));
    EXPECT_EQ(engine::Time::frameCount(), 70);
}

TEST_F(PlayerTest, PauseAndQuitReachEveryAwakeBehaviourOnce) {
    makeObject("a")->addComponent<Probe>(trace, "a");
    auto b = makeObject("b")->addComponent<Probe>(trace, "b");
    b->setEnabled(false);  // disabled still hears it
    Trace listener;
    player().addPauseListener([&](bool p) { listener.push_back(p ? "pause" : "resume"); });
    player().addQuitListener([&] { listener.push_back("quit"); });
    player().setPaused(true);
    // Repeating the current pause state, or quitting twice, notifies nobody again.
    player().setPaused(true);
    player().setPaused(false);
    player().quit();
    player().quit();
    EXPECT_EQ(filtered(trace, "a."), (Trace{"a.awake", "a.enable", "a.pause", "a.resume", "a.quit"}));
    EXPECT_EQ(b->count("pause"), 1);
    EXPECT_EQ(b->count("quit"), 1);
    EXPECT_EQ(listener, (Trace{"pause", "resume", "quit"}));
    // After a quit, asking for frames runs none, so the count stays at 0. This is also why the
    // trace has no start entry.
    frames(2);
    EXPECT_EQ(engine::Time::frameCount(), 0);
}

TEST_F(PlayerTest, SteppingInsideAFrameIsRefused) {
    // The nested step is refused with an error and the outer frame finishes normally, counting as
    // one.
    player().addPhaseHook(Phase::Update, [&](const engine::FrameContext&) { player().step(1.0f); });
    frames(1);
    EXPECT_EQ(engine::Time::frameCount(), 1);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "inside a frame"));
}

TEST_F(PlayerTest, ACleanupHookSwitchesScenesAfterTheDeferredDestroys) {
    auto manager = makeObject("manager")->addComponent<Probe>(trace, "manager");
    // Keep-alive objects survive destroyNonKeepAlive, so the manager must still be valid after the
    // switch.
    World::markKeepAlive(manager);
    auto old = makeObject("old")->addComponent<Probe>(trace, "old");
    int ticks = 0;
    auto co = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await engine::nextFrame();
        }
    };
    old->startRoutine(co(ticks));
    auto doomed = makeObject("doomed")->addComponent<Probe>(trace, "doomed");
    World::destroy(doomed);
    Ref<Probe> fresh;
    bool switchPending = true;
    player().addPhaseHook(Phase::Cleanup, [&](const engine::FrameContext&) {
        // The hook stays registered, so without this flag each later Cleanup would destroy the new
        // scene and build another.
        if (!switchPending) return;
        switchPending = false;
        World::destroyNonKeepAlive();
        fresh = makeObject("fresh")->addComponent<Probe>(trace, "fresh");
    });
    trace.clear();
    frames(1);
    auto ends = Trace(trace.end() - 6, trace.end());
    // The deferred destroy finishes before the hook runs. The hook's own destroy then takes effect
    // at once, so the old probe is gone before the fresh one wakes.
    EXPECT_EQ(ends, (Trace{"doomed.disable", "doomed.destroy", "old.disable", "old.destroy", "fresh.awake",
                           "fresh.enable"}));
    EXPECT_TRUE(manager.isValid());
    EXPECT_FALSE(old.isValid());
    frames(2);
    // The routine ticks once when started, up to its first wait, and once in frame 1. Its owner
    // dies in that frame's Cleanup, so the two later frames add nothing.
    EXPECT_EQ(ticks, 2);  // the old scene's routine stopped with it
    EXPECT_EQ(fresh->count("start"), 1);
    // Created after frame 1 had done its start and update passes, the fresh probe starts in the
    // next frame and updates in both of the following two.
    EXPECT_EQ(fresh->count("update"), 2);
}

TEST_F(PlayerTest, HooksReadTheFrameFromTheirContext) {
    engine::Time::setTimeScale(0.5f);
    std::vector<engine::FrameContext> seen;
    for (Phase phase : {Phase::Time, Phase::FixedUpdate, Phase::Cleanup})
        player().addPhaseHook(phase, [&](const engine::FrameContext& frame) { seen.push_back(frame); });
    // Scaling gives 0.1 * 0.5 = 0.05 s, which holds two fixed steps of 0.02 with 0.01 left over.
    player().step(0.1f);
    // Time, two fixed steps of 0.02 (0.05 s of scaled time), Cleanup.
    ASSERT_EQ(seen.size(), 4u);
    for (const engine::FrameContext& f : seen) {
        EXPECT_EQ(f.frameCount, 1);
        EXPECT_FLOAT_EQ(f.unscaledDeltaTime, 0.1f);
        EXPECT_FLOAT_EQ(f.fixedDeltaTime, 0.02f);
    }
    EXPECT_FLOAT_EQ(seen[0].deltaTime, 0.05f);
    // During a fixed step deltaTime is the fixed step itself; by Cleanup it is the frame's 0.05
    // again.
    EXPECT_FLOAT_EQ(seen[1].deltaTime, 0.02f);
    EXPECT_FLOAT_EQ(seen[3].deltaTime, 0.05f);
}

TEST_F(PlayerTest, APassSeesActivityAndEnabledChangesMadeEarlierInIt) {
    auto parent = makeObject("parent");
    auto first = makeObject("first")->addComponent<Probe>(trace, "first");
    auto child = makeObject("child", parent)->addComponent<Probe>(trace, "child");
    auto other = makeObject("other")->addComponent<Probe>(trace, "other");
    frames(1);
    // In frame 2 the first behaviour switches the others off; in frame 3 back on.
    int frame = 0;
    // The counter starts when this callback is attached, one frame after the player began, so its
    // 2 is the player's third frame. The first probe was created earliest and updates ahead of the
    // others, so its changes count for them in the same pass.
    first->on("update", [&](Probe&) {
        ++frame;
        if (frame == 2) {
            parent->setActive(false);
            other->setEnabled(false);
        } else if (frame == 3) {
            parent->setActive(true);
            other->setEnabled(true);
        }
    });
    frames(3);
    EXPECT_EQ(child->count("update"), 3);  // every frame but the one they were off in
    EXPECT_EQ(other->count("update"), 3);
    EXPECT_EQ(child->count("late"), 3);
    // A child moved under an inactive parent stops taking part at once, and back under a root again.
    auto hidden = makeObject("hidden");
    hidden->setActive(false);
    child->transform().setParent(&hidden->transform(), false);
    frames(1);
    // The child's own flags have not changed; the inactive parent alone keeps it out of the pass.
    EXPECT_EQ(child->count("update"), 3);
    child->transform().setParent(nullptr, false);
    frames(1);
    EXPECT_EQ(child->count("update"), 4);
}

TEST_F(PlayerTest, APassFollowsChangesAfterEarlierBehavioursDieAndTheListsCompact) {
    auto a = makeObject("a")->addComponent<Probe>(trace, "a");
    auto b = makeObject("b")->addComponent<Probe>(trace, "b");
    auto c = makeObject("c")->addComponent<Probe>(trace, "c");
    auto d = makeObject("d")->addComponent<Probe>(trace, "d");
    frames(1);
    World::destroy(Ref<engine::SceneObject>(&a->sceneObject()));
    frames(1);  // a goes; the others move up in the lists
    c->setEnabled(false);
    frames(1);
    // b and d have updated in all three frames, while c missed the one it was disabled in. Had the
    // disable hit a stale list position after the lists closed up, another probe's count would be
    // short.
    EXPECT_EQ(b->count("update"), 3);
    EXPECT_EQ(c->count("update"), 2);
    EXPECT_EQ(d->count("update"), 3);
    c->setEnabled(true);
    // Destroyed at once from inside the pass: neither it nor its entry is reached again.
    b->on("update", [&](Probe&) {
        // The check is needed in the second frame, when c is already dead and reaching through it
        // would throw.
        if (c) World::destroyImmediate(Ref<engine::SceneObject>(&c->sceneObject()));
    });
    frames(2);
    EXPECT_FALSE(c.isValid());
    // d sits behind the removed entry and must not be skipped: 3 updates before, plus one in each
    // of these two frames.
    EXPECT_EQ(d->count("update"), 5);
    EXPECT_EQ(d->count("late"), 5);
}

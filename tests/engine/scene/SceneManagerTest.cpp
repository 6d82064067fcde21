/*
 * Exercises the scene build list and the switch from one scene to the next. A load call only
 * records a request; a later point in a stepped frame destroys the old scene's objects, spares the
 * kept trees and runs the requested builder. The fixture's builders count their runs in builds and
 * add probes that write to the shared trace, and the tests read order and timing from these two.
 * The build list outlives a test, so the fixture empties it on both sides.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Phase.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Wait.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace {

using engine::AsyncOperation;
using engine::Phase;
using engine::Ref;
using engine::Routine;
using engine::SceneInfo;
using engine::SceneManager;
using engine::SceneObject;
using engine::World;
using testing_support::filtered;
using testing_support::Probe;
using testing_support::Trace;

class SceneManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Starting from an empty list gives A, B and C the indices 0, 1 and 2 that the tests count
        // on, and makes the next scene added number 3.
        SceneManager::clearBuildList();
        // Each scene: one root object named after it with a probe labelled the same.
        for (const char* name : {"A", "B", "C"}) {
            // The name is captured by value since the loop variable is gone by the time the
            // builder runs; the string literal it points to stays valid.
            SceneManager::addToBuildList(name, [this, name] {
                ++builds[name];
                World::createObject(name)->addComponent<Probe>(trace, name);
            });
        }
    }
    void TearDown() override {
        // The builders hold a pointer to this fixture, so they must be dropped before it goes
        // away.
        SceneManager::clearBuildList();
        EngineTest::TearDown();
    }
    // Makes an object that survives scene switches and hands back its probe, so a test can start
    // routines on it or count its hooks across a switch.
    Ref<Probe> keptManager() {
        auto manager = makeObject("manager");
        World::markKeepAlive(manager);
        return manager->addComponent<Probe>(trace, "manager");
    }

    std::map<std::string, int> builds;
};

TEST_F(SceneManagerTest, BuildListHasIndicesAndRefusesASecondName) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::getSceneByBuildIndex(1), (SceneInfo{"B", 1}));
    EXPECT_EQ(SceneManager::getSceneByName("C"), (SceneInfo{"C", 2}));
    // Valid indices run from 0 to 2. The values just outside, 3 and -1, give an invalid SceneInfo.
    EXPECT_FALSE(SceneManager::getSceneByBuildIndex(3).isValid());
    EXPECT_FALSE(SceneManager::getSceneByBuildIndex(-1).isValid());
    EXPECT_FALSE(SceneManager::activeScene().isValid());

    // A name already in use returns -1 in place of an index and leaves the count at 3.
    EXPECT_EQ(SceneManager::addToBuildList("A", [] {}), -1);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "already in the build list"));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
}

TEST_F(SceneManagerTest, SwitchReplacesEverythingButKeptTreesAsTheyStandAtTheSwitch) {
    SceneManager::loadScene("A");
    frames(1);
    ASSERT_EQ(SceneManager::activeScene(), (SceneInfo{"A", 0}));
    auto manager = keptManager();
    // This object starts inside the kept tree and lateChild outside it, then the two change
    // places. What counts is the tree at the moment of the switch, so lateChild survives and
    // movedOut goes with the old scene.
    auto movedOut = makeObject("movedOut", Ref<SceneObject>(&manager->sceneObject()));
    auto lateChild = makeObject("lateChild");
    lateChild->transform().setParent(&manager->transform(), false);  // under the kept root after marking
    movedOut->transform().setParent(nullptr, false);                 // out of the kept tree
    auto sceneA = World::find("A");
    auto doomed = makeObject("doomed")->addComponent<Probe>(trace, "doomed");
    // Left pending on purpose, to show that a queued destroy is carried out before the old scene
    // is torn down.
    World::destroy(doomed);

    bool oldSceneGoneWhenBuilding = false;
    SceneManager::addToBuildList("D", [&] {
        // Sampled while D is being built, when the handle to the old root must already be dead.
        oldSceneGoneWhenBuilding = !sceneA.isValid();
        World::createObject("D")->addComponent<Probe>(trace, "D");
    });
    // Asked in an update: the old scene still runs the rest of the frame.
    bool aliveInLateUpdate = false;
    player().addPhaseHook(Phase::Update, [&](const engine::FrameContext&) {
        // Frame 1 loaded A, so this acts in the frame stepped next. Without the check, the hook
        // would ask for D again in the last frame of the test. Index 3 is D, added after A, B and
        // C.
        if (engine::Time::frameCount() == 2) SceneManager::loadScene(3);
    });
    player().addPhaseHook(Phase::LateUpdate, [&](const engine::FrameContext&) { aliveInLateUpdate = sceneA.isValid(); });
    trace.clear();
    frames(1);

    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_TRUE(oldSceneGoneWhenBuilding);
    EXPECT_EQ(SceneManager::activeScene(), (SceneInfo{"D", 3}));
    EXPECT_TRUE(manager.isValid());
    EXPECT_TRUE(lateChild.isValid());
    EXPECT_FALSE(movedOut.isValid());
    EXPECT_FALSE(sceneA.isValid());
    // Deferred destroys first, then the old scene goes, then the new one wakes; it starts next frame.
    auto tail = Trace(trace.end() - 6, trace.end());
    // Only the last six entries are compared; whatever the probes recorded earlier in the frame is
    // left out.
    EXPECT_EQ(tail,
              (Trace{"doomed.disable", "doomed.destroy", "A.disable", "A.destroy", "D.awake", "D.enable"}));
    frames(1);
    auto d = filtered(trace, "D.");
    // Also keeps begin() + 3 below within the range.
    ASSERT_GE(d.size(), 4u);
    EXPECT_EQ(Trace(d.begin(), d.begin() + 3), (Trace{"D.awake", "D.enable", "D.start"}));
    EXPECT_EQ(manager->count("destroy"), 0);
}

TEST_F(SceneManagerTest, OfTwoLoadsBeforeCleanupTheLaterWins) {
    SceneManager::loadScene("A");
    auto replaced = SceneManager::loadSceneAsync("B");
    SceneManager::loadScene("C");
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name, "C");
    // Only the builder of the last request runs. A and B are never built, so they have no entry in
    // the map at all.
    EXPECT_EQ(builds, (std::map<std::string, int>{{"C", 1}}));
    // Nobody waits for ever on the load that was replaced.
    EXPECT_TRUE(replaced->isDone());
    // A replaced load ends as done but not succeeded, so waiting code has to check both.
    EXPECT_FALSE(replaced->succeeded());
    // Further frames show that the replaced loads were dropped and not merely put off.
    frames(3);
    EXPECT_EQ(builds.size(), 1u);
    EXPECT_FALSE(SceneManager::isSwitchPending());
}

TEST_F(SceneManagerTest, AsyncLoadReportsRisingProgressThenOneDoneAfterTheNewSceneStarted) {
    SceneManager::setAsyncLoadFrames(3);
    auto manager = keptManager();
    std::vector<float> progress;
    // The state comes in as parameters because captures belong to the lambda object and not to the
    // coroutine frame. The references must still outlive the routine.
    auto co = [](Trace& trace, std::vector<float>& progress) -> Routine {
        auto op = SceneManager::loadSceneAsync("B");
        for (;;) {
            // Tested before progress is sampled, so the final value of a finished load never
            // enters the list.
            if (op->isDone()) {
                trace.push_back("done");
                co_return;
            }
            progress.push_back(op->progress());
            co_await engine::nextFrame();
        }
    };
    manager->startRoutine(co(trace, progress));
    frames(6);

    // One sample for each pass of the loop. The load climbs to 0.9 in two equal steps of 0.45, and
    // the rest is left for the activation of the scene.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.0f, 0.45f, 0.9f}));
    Trace order;
    for (const auto& e : trace)
        if (e == "done" || e == "B.awake" || e == "B.start") order.push_back(e);
    // Waiting code sees the operation done only after the new scene's start hooks have run, so it
    // can rely on started objects.
    EXPECT_EQ(order, (Trace{"B.awake", "B.start", "done"}));
    EXPECT_EQ(builds["B"], 1);
}

TEST_F(SceneManagerTest, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::loadSceneAsync("A");
    // With activation held back the load stops at 0.9, and the builder has not run after five
    // frames.
    op->setAllowSceneActivation(false);
    frames(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(builds["A"], 0);
    int completions = 0;
    // Added while the operation is still pending; the count of 1 below shows that it is called
    // once.
    op->onCompleted([&](AsyncOperation&) { ++completions; });
    op->setAllowSceneActivation(true);
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::activeScene().name, "A");
}

TEST_F(SceneManagerTest, UnknownSceneLogsAndChangesNothing) {
    SceneManager::loadScene("A");
    SceneManager::loadScene("Nowhere");
    SceneManager::loadScene(7);
    SceneManager::loadScene(-1);
    auto op = SceneManager::loadSceneAsync("Nowhere");
    // A failed async load still returns an operation, already done and not succeeded, so the
    // caller gets something it can wait on.
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
    // Four of the five calls fail, two by name and two by index, and each logs one error.
    EXPECT_EQ(errors().size(), 4u);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Scene 'Nowhere' couldn't be loaded"));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "build index 7"));
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name, "A");  // the load asked before still happened
}

TEST_F(SceneManagerTest, SceneLoadedListenersRunAfterWakingAndLoadsTheyAskWaitAFrame) {
    std::vector<std::string> loaded;
    auto id = SceneManager::addSceneLoadedListener([&](const SceneInfo& scene) {
        // Adds the newest trace entry to the name. "A after A.enable" therefore means that the
        // listener ran once the probe was enabled but before its start.
        loaded.push_back(scene.name + (trace.empty() ? "" : " after " + trace.back()));
        if (scene.name == "A") SceneManager::loadScene("B");
    });
    SceneManager::loadScene("A");
    frames(1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A after A.enable"}));
    // The load asked for inside the listener is still waiting when the frame ends, so a listener
    // that loads a scene does not nest one switch in another.
    EXPECT_TRUE(SceneManager::isSwitchPending());
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name, "B");
    EXPECT_EQ(loaded.size(), 2u);
    SceneManager::removeSceneLoadedListener(id);
    SceneManager::loadScene("C");
    frames(1);
    // The switch to C happens after the listener was removed, so the size stays at 2.
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(SceneManagerTest, ABuilderThatThrowsKeepsWhatItMade) {
    SceneManager::addToBuildList("Broken", [this] {
        World::createObject("half")->addComponent<Probe>(trace, "half");
        throw std::runtime_error("scene file damaged");
    });
    SceneManager::loadScene("Broken");
    // The first frame builds the scene up to the exception, the second runs the object that was
    // left.
    frames(2);
    EXPECT_EQ(exceptions().size(), 1u);
    // The exception does not undo the switch: the scene becomes active with what its builder had
    // made so far.
    EXPECT_EQ(SceneManager::activeScene().name, "Broken");
    EXPECT_EQ(filtered(trace, "half.").front(), "half.awake");
    EXPECT_EQ(trace.back(), "half.gui");  // it runs like any other object
}

}  // namespace

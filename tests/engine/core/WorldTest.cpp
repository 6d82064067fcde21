/*
 * Builds object trees, changes their activity, parents or lifetime, and compares the hook calls
 * with an exact trace. Probe components write a label and hook name for each call, so the order
 * within a call or a frame can be seen. Adding components, switching activity and immediate
 * destruction act before the call returns, whereas start hooks and plain destruction wait for the
 * frame to be stepped. The remaining tests cover lookups, what survives a scene switch, hooks that
 * throw or destroy their own object, and leaving the program with live objects.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/routine/Wait.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

using engine::Ref;
using engine::SceneObject;
using engine::World;
using testing_support::filtered;
using testing_support::Probe;
using Trace = std::vector<std::string>;

namespace {

class WorldTest : public testing_support::EngineTest {
protected:
    // Adding the probe to an active object already writes its awake and enable entries, which is
    // why several tests clear the trace after setting up.
    Ref<Probe> probe(Ref<SceneObject> o, const std::string& label) {
        return o->addComponent<Probe>(trace, label);
    }
};

struct Special : engine::Behaviour {};
struct MoreSpecial : Special {};

}  // namespace

TEST_F(WorldTest, AddComponentWakesInsideTheCallOnlyWhenActive) {
    auto active = makeObject("active");
    probe(active, "a");
    EXPECT_EQ(trace, (Trace{"a.awake", "a.enable"}));

    trace.clear();
    auto inactive = makeObject("inactive");
    inactive->setActive(false);
    probe(inactive, "b");
    auto c = probe(inactive, "c");
    c->setEnabled(false);
    EXPECT_TRUE(trace.empty());
    inactive->setActive(true);
    // A disabled component wakes but is not enabled until it is.
    EXPECT_EQ(trace, (Trace{"b.awake", "b.enable", "c.awake"}));
    c->setEnabled(true);
    EXPECT_EQ(trace.back(), "c.enable");
}

TEST_F(WorldTest, ActivityChangesRunHooksInHierarchyOrderBeforeReturning) {
    auto p = makeObject("p");
    auto c1 = makeObject("c1", p);
    auto g = makeObject("g", c1);
    auto c2 = makeObject("c2", p);
    auto off = makeObject("off", p);
    for (auto& [o, l] : std::vector<std::pair<Ref<SceneObject>, std::string>>{
             {p, "p"}, {c1, "c1"}, {g, "g"}, {c2, "c2"}, {off, "off"}})
        probe(o, l);
    // Switched off on its own before the parent changes, so neither of the parent's switches below
    // may run a hook on it.
    off->setActive(false);
    trace.clear();

    p->setActive(false);
    EXPECT_EQ(trace, (Trace{"p.disable", "c1.disable", "g.disable", "c2.disable"}));
    EXPECT_FALSE(g->activeInHierarchy());
    // The object's own flag is untouched by its parent, which is what lets it come back when the
    // parent is switched on again.
    EXPECT_TRUE(g->activeSelf());

    trace.clear();
    p->setActive(true);
    EXPECT_EQ(trace, (Trace{"p.enable", "c1.enable", "g.enable", "c2.enable"}));
    EXPECT_FALSE(off->activeInHierarchy());

    // Moving under an inactive parent deactivates; setEnabled runs its hook at once.
    trace.clear();
    g->transform().setParent(&off->transform());
    // Nothing was switched off on g itself: it goes inactive because its new parent is, and the
    // hook runs inside setParent.
    EXPECT_EQ(trace, (Trace{"g.disable"}));
    auto c1p = c1->getComponent<Probe>();
    c1p->setEnabled(false);
    // Setting the value it already has must not run the hook again, or the count below would be 3.
    c1p->setEnabled(false);
    EXPECT_EQ(trace.back(), "c1.disable");
    EXPECT_EQ(c1p->count("disable"), 2);  // once from p, once from setEnabled
}

TEST_F(WorldTest, StartRunsOnceBeforeTheFirstFixedStepOrUpdate) {
    auto o = makeObject("o");
    auto a = probe(o, "a");
    // Made during an update: starts in the next frame with no update, fixed or late call before.
    Ref<Probe> late;
    a->on("update", [&](Probe&) {
        // The hook runs in all three frames, and the guard keeps it from making a second object.
        if (!late) late = probe(makeObject("late"), "late");
    });
    frames(3);
    auto aTrace = filtered(trace, "a.");
    ASSERT_GE(aTrace.size(), 4u);
    // Entries 0 and 1 are awake and enable from adding the probe, so start has to be the third,
    // ahead of any fixed or update call.
    EXPECT_EQ(aTrace[2], "a.start");
    EXPECT_EQ(a->count("start"), 1);
    auto lateTrace = filtered(trace, "late.");
    ASSERT_GE(lateTrace.size(), 4u);
    EXPECT_EQ((Trace{lateTrace.begin(), lateTrace.begin() + 3}),
              (Trace{"late.awake", "late.enable", "late.start"}));
    EXPECT_EQ(late->count("start"), 1);
    // Made during the update of frame 1, it starts in frame 2 and is updated in frames 2 and 3.
    EXPECT_EQ(late->count("update"), 2);

    // A disabled behaviour starts only once enabled.
    auto d = probe(makeObject("d"), "d");
    d->setEnabled(false);
    frames(2);
    EXPECT_EQ(d->count("start"), 0);
    d->setEnabled(true);
    frames(1);
    EXPECT_EQ(d->count("start"), 1);
    // The start and the first update fall in the same frame once the component is enabled.
    EXPECT_EQ(d->count("update"), 1);
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    auto parent = makeObject("parent");
    auto child = makeObject("child", parent);
    auto pp = probe(parent, "parent");
    auto cp = probe(child, "child");
    frames(1);
    trace.clear();

    pp->on("update", [&](Probe&) {
        World::destroy(parent);
        World::destroy(parent);  // harmless
        // Still usable for the rest of the frame.
        EXPECT_TRUE(parent.isValid());
        EXPECT_TRUE(parent->isDestroyPending());
        // Marking the parent also marks what lies below it at once, though the hooks run only at
        // the end of the frame.
        EXPECT_TRUE(cp->isDestroyPending());
    });
    frames(1);
    // The child keeps receiving its ordinary hooks for the rest of the frame. One fixed call is
    // due because two frames of 1/60 s make 0.033 s, past one step of 0.02 s but short of two.
    EXPECT_EQ(filtered(trace, "child."), (Trace{"child.fixed", "child.update", "child.late", "child.gui",
                                                "child.disable", "child.destroy"}));
    auto tail = Trace(trace.end() - 4, trace.end());
    // Children are taken down before their parent, so a child's destroy hook can still reach the
    // parent object.
    EXPECT_EQ(tail, (Trace{"child.disable", "child.destroy", "parent.disable", "parent.destroy"}));
    EXPECT_FALSE(parent.isValid());
    EXPECT_FALSE(child.isValid());
    EXPECT_FALSE(cp.isValid());
    EXPECT_TRUE(parent == nullptr);
    EXPECT_THROW((void)parent->name(), engine::NullReference);
    EXPECT_EQ(World::objectCount(), 0u);
    World::destroy(parent);  // dead: harmless
    frames(1);
}

TEST_F(WorldTest, DestroyingOneComponentKeepsTheObject) {
    auto o = makeObject("o");
    auto a = probe(o, "a");
    World::destroy(a);
    // An object cannot lose its transform: the request is refused with a logged error, and the
    // object is still valid after the frame.
    World::destroy(Ref<engine::Component>(&o->transform()));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "transform"));
    EXPECT_TRUE(a.isValid());
    frames(1);
    EXPECT_FALSE(a.isValid());
    EXPECT_TRUE(o.isValid());
    EXPECT_FALSE(o->getComponent<Probe>());
    EXPECT_EQ(trace.back(), "a.destroy");

    auto b = probe(o, "b");
    // The immediate form acts before it returns, so no frame is stepped before the check.
    World::destroyImmediate(Ref<engine::Component>(b));
    EXPECT_FALSE(b.isValid());
    World::destroyImmediate(o);
    EXPECT_FALSE(o.isValid());
}

TEST_F(WorldTest, KeepAliveIsDecidedByTheRootAtTheSwitch) {
    auto kept = makeObject("kept");
    World::markKeepAlive(kept);
    auto keptChild = makeObject("keptChild", kept);
    auto movedOut = makeObject("movedOut", kept);
    auto scene = makeObject("scene");
    probe(scene, "scene");
    auto attachedLater = makeObject("attachedLater", scene);
    auto markedChild = makeObject("markedChild", scene);
    World::markKeepAlive(markedChild);  // not a root at the switch: goes with the scene

    // What counts is the root at the time of the switch, not where an object was made. movedOut
    // becomes an unmarked root and goes, while attachedLater now hangs under a marked root and
    // stays.
    movedOut->transform().setParent(nullptr);
    attachedLater->transform().setParent(&kept->transform());
    World::destroyNonKeepAlive();

    EXPECT_TRUE(kept.isValid());
    EXPECT_TRUE(keptChild.isValid());
    EXPECT_TRUE(attachedLater.isValid());
    EXPECT_FALSE(movedOut.isValid());
    EXPECT_FALSE(scene.isValid());
    EXPECT_FALSE(markedChild.isValid());
    EXPECT_EQ(filtered(trace, "scene."),
              (Trace{"scene.awake", "scene.enable", "scene.disable", "scene.destroy"}));
    // Only kept is left as a root, since the two other survivors are its children.
    EXPECT_EQ(World::roots().size(), 1u);
}

TEST_F(WorldTest, LookupsMatchSubclassesInHierarchyAndCreationOrder) {
    auto root = makeObject("root");
    auto a = makeObject("a", root);
    auto a1 = makeObject("a1", a);
    auto b = makeObject("b", root);
    auto deep = b->addComponent<MoreSpecial>();
    auto inA1 = a1->addComponent<Special>();
    a->setActive(false);

    // Inactive objects are skipped by default, so the search passes over a1 and reaches b; passing
    // true brings a1 back, which comes first in the hierarchy.
    EXPECT_EQ(root->getComponentInChildren<Special>(), Ref<Special>(deep));
    EXPECT_EQ(root->getComponentInChildren<Special>(true), inA1);
    EXPECT_EQ(root->getComponentsInChildren<Special>(true).size(), 2u);
    EXPECT_EQ(b->getComponent<Special>(), Ref<Special>(deep));  // subclass matches
    EXPECT_FALSE(b->getComponent<Probe>());
    // The search upwards begins at the object itself, so a1 finds its own component; true is
    // needed because its parent is inactive.
    EXPECT_EQ(a1->getComponentInParent<Special>(true), inA1);
    EXPECT_EQ(root->find("a/a1"), a1);
    EXPECT_FALSE(root->find("a/zz"));

    EXPECT_EQ(World::findAnyObjectOfType<Special>(), Ref<Special>(deep));  // a1 is inactive
    a->setActive(true);
    // inA1 comes first although deep was added earlier, so the order follows the objects and not
    // the time their components were added.
    EXPECT_EQ(World::findAnyObjectOfType<Special>(), inA1);  // a1 was created before b
    EXPECT_EQ(World::findObjectsOfType<Special>().size(), 2u);
    EXPECT_EQ(World::find("root/a/a1"), a1);
    // A name without a slash is also matched below the roots, whereas the line above gives the
    // path from the root.
    EXPECT_EQ(World::find("a1"), a1);

    a1->setTag("Fish");
    b->setTag("Fish");
    EXPECT_EQ(World::findWithTag("Fish"), a1);
    a->setActive(false);
    // Tag lookup passes over inactive objects too, so the second object with the tag is found once
    // a is switched off.
    EXPECT_EQ(World::findWithTag("Fish"), b);
    EXPECT_FALSE(World::findWithTag("None"));
}

TEST_F(WorldTest, HookThatDestroysItsObjectImmediatelyIsContained) {
    auto o = makeObject("o");
    auto a = probe(o, "a");
    auto other = probe(makeObject("other"), "other");
    frames(1);
    a->on("update", [&](Probe&) { World::destroyImmediate(o); });
    frames(2);
    EXPECT_FALSE(o.isValid());
    // One update came before the hook was set and two after it, so the neighbour misses no frame,
    // not even the one in which o is destroyed.
    EXPECT_EQ(other->count("update"), 3);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(WorldTest, AThrowingWakeHookIsLoggedAndTheCallGoesOn) {
    auto o = makeObject("o");
    // The object is inactive while the probe is added, which delays awake until the hook has been
    // attached; on an active object awake would already have run inside addComponent.
    o->setActive(false);
    auto a = probe(o, "a");
    a->on("awake", [](Probe&) { throw std::runtime_error("awake failed"); });
    o->setActive(true);
    // The failed awake does not stop the enable hook that follows it, and the exception stays
    // inside setActive.
    EXPECT_EQ(trace, (Trace{"a.awake", "a.enable"}));
    EXPECT_EQ(exceptions(), (std::vector<std::string>{"awake failed"}));
}

namespace {
// Stays paused without end, so that a live routine is still held by the scheduler when the process
// exits.
engine::Routine coWaitForever() {
    for (;;) co_await engine::nextFrame();
}
}  // namespace

TEST(WorldExit, ObjectsAndRoutinesAliveAtExitDoNotOutliveTheTables) {
    // A program may end with its scene and kept managers still alive; tearing them down after
    // the tables they reach would touch freed memory (the sanitizer build reports it).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto root = World::createObject("left at exit");
            World::createObject("child", &root->transform())->addComponent<Special>();
            root->addComponent<MoreSpecial>()->startRoutine(coWaitForever());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

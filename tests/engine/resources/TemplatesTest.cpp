/*
 * Exercises engine::instantiate and the template registry behind it. Each test registers a factory
 * under a path with a ScopedTemplate, instantiates it by path or from a live copy, then reads the
 * result from the handle it gets back, the captured log and the trace that the probes write to.
 * Because probes record awake and enable as they happen, the trace is the evidence for when and in
 * which order a new tree wakes.
 */
#include "engine/resources/Templates.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"
#include "tests/support/ScopedTemplate.h"

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::World;
using testing_support::Probe;
using testing_support::ScopedTemplate;
using Trace = std::vector<std::string>;

namespace {

class TemplatesTest : public testing_support::EngineTest {};

// A component whose authored reference must be set when it wakes.
struct Holder : engine::Behaviour {
    // The factory can set this only after addComponent has returned, so onAwake sees it set only
    // if waking is held back until the factory is done.
    Ref<Transform> target;
    bool targetSetInAwake = false;
    void onAwake() override { targetSetInAwake = target.isValid(); }
};

}  // namespace

TEST_F(TemplatesTest, InstantiateHoldsWakeHooksUntilTheTreeIsBuiltThenWakesInHierarchyOrder) {
    ScopedTemplate boat("Prefab/Boat", [this] {
        auto root = World::createObject("Boat");
        auto mast = World::createObject("Mast", &root->transform());
        auto flag = World::createObject("Flag", &mast->transform());
        auto hull = World::createObject("Hull", &root->transform());
        auto off = World::createObject("Off", &root->transform());
        // Off is inactive when the tree wakes, so its probe must leave no entry in the trace.
        off->setActive(false);
        // Added out of hierarchy order on purpose.
        hull->addComponent<Probe>(trace, "hull");
        flag->addComponent<Probe>(trace, "flag");
        off->addComponent<Probe>(trace, "off");
        auto holder = root->addComponent<Holder>();
        holder->target = Ref<Transform>(&flag->transform());
        root->addComponent<Probe>(trace, "root");
        mast->addComponent<Probe>(trace, "mast");
        return root;
    });
    auto parent = makeObject("parent");
    // A parent away from the origin tells local from world placement: a root built at local x 0
    // must read 0 + 10 = 10 once it hangs under it.
    parent->transform().setPosition({10, 0, 0});
    auto copy = engine::instantiate(boat.path(), &parent->transform());
    ASSERT_TRUE(copy);
    // Depth first: the root, Mast with its child Flag, then Hull, although the hull probe was
    // added first. Each probe is awake and enabled before the next one wakes.
    EXPECT_EQ(trace, (Trace{"root.awake", "root.enable", "mast.awake", "mast.enable", "flag.awake",
                            "flag.enable", "hull.awake", "hull.enable"}));
    EXPECT_TRUE(copy->getComponent<Holder>()->targetSetInAwake);
    EXPECT_EQ(copy->transform().parent(), Ref<Transform>(&parent->transform()));
    EXPECT_FLOAT_EQ(copy->transform().position().x, 10.0f);  // local placement kept
    EXPECT_EQ(copy->templatePath(), "Prefab/Boat");

    // Copying a live instance re-runs its template's factory.
    trace.clear();
    auto again = engine::instantiate(copy);
    ASSERT_TRUE(again);
    EXPECT_NE(again, copy);
    // Four probes on active objects, each with an awake and an enable, give 8 entries.
    EXPECT_EQ(trace.size(), 8u);
    EXPECT_FALSE(again->transform().parent());

    // Under an inactive parent nothing wakes until it is activated.
    parent->setActive(false);
    // Cleared after the deactivation, whose disable entries would otherwise spoil the check for an
    // empty trace.
    trace.clear();
    EXPECT_TRUE(engine::instantiate(boat.path(), &parent->transform()));
    EXPECT_TRUE(trace.empty());
    parent->setActive(true);
    // The first copy is enabled again; the new one wakes.
    EXPECT_EQ(testing_support::filtered(trace, "root."), (Trace{"root.enable", "root.awake", "root.enable"}));
}

TEST_F(TemplatesTest, FailuresGiveEmptyAndLeaveNothingBehind) {
    ScopedTemplate throws("Prefab/Throws", [this] {
        auto root = World::createObject("Half");
        // This object exists when the factory throws. The count of 1 and the empty trace at the
        // end show that it was removed without having woken.
        root->addComponent<Probe>(trace, "half");
        throw std::runtime_error("factory failed");
        return root;
    });
    ScopedTemplate empty("Prefab/Empty", [] { return Ref<SceneObject>(); });

    EXPECT_FALSE(engine::instantiate(throws.path()));
    EXPECT_TRUE(log().contains(engine::LogType::Exception, "factory failed"));
    EXPECT_FALSE(engine::instantiate(empty.path()));
    EXPECT_FALSE(engine::instantiate("Prefab/Missing"));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Prefab/Missing"));
    // An object made without a template has no factory to run again, so copying it fails and the
    // error names the object.
    EXPECT_FALSE(engine::instantiate(makeObject("plain")));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "'plain'"));
    EXPECT_EQ(World::objectCount(), 1u);  // only "plain"
    EXPECT_TRUE(trace.empty());

    // The path is still taken by the first factory, so a second registration is refused with false
    // and an error.
    EXPECT_FALSE(engine::Templates::add(throws.path(), [] { return Ref<SceneObject>(); }));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "already registered"));
}

TEST_F(TemplatesTest, AComponentAFactoryAddsToAnExistingObjectWakesWithTheCopy) {
    auto existing = makeObject("existing");
    ScopedTemplate t("Prefab/Adds", [&] {
        existing->addComponent<Probe>(trace, "added");
        auto root = World::createObject("root");
        root->addComponent<Probe>(trace, "root");
        // Holding back wake hooks covers objects that were alive before the factory ran, not just
        // the tree it builds.
        EXPECT_TRUE(trace.empty());
        return root;
    });
    ASSERT_TRUE(engine::instantiate(t.path()));
    // The new tree wakes first, even though the probe on the existing object was added before the
    // root was created.
    EXPECT_EQ(trace, (Trace{"root.awake", "root.enable", "added.awake", "added.enable"}));
}

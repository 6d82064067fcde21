/*
 * Pins down how two singleton bases for components register, find and forget their instance.
 * Manager::instance() returns the registered component, else looks for an active one, else makes a
 * new object; Registrar::Instance() just reports what registered itself. Each type has one
 * registration, which a quit clears and so does the destruction of a duplicate that never held it.
 * The order of waking, deactivating, destroying and reading therefore decides the outcome, and a
 * frame is run after World::destroy() before its effect is checked.
 */
#include "framework/singleton/ComponentSingleton.h"

#include <gtest/gtest.h>

#include "framework/singleton/DontDestroyObject.h"
#include "framework/singleton/SimpleComponentSingleton.h"
#include "tests/support/EngineReset.h"
#include "tests/support/EngineTest.h"

namespace {

class Manager : public Zelkor::ComponentSingleton<Manager> {
public:
    // Starts at 0, so a changed value tells a kept manager from a new one.
    int value = 0;
};

class Registrar : public Zelkor::SimpleComponentSingleton<Registrar> {};

using engine::Ref;
using engine::SceneObject;
using engine::World;

class ComponentSingletonTest : public testing_support::EngineTest {};

TEST_F(ComponentSingletonTest, CreatesANamedObjectThatSurvivesASceneSwitch) {
    Ref<Manager> first = Manager::instance();
    ASSERT_TRUE(first);
    EXPECT_NE(first->name().find("Manager"), std::string::npos);
    EXPECT_TRUE(first->sceneObject().isKeepAliveMarked());
    // An unmarked object as the counterpart: it must go in the sweep that the manager survives.
    Ref<SceneObject> sceneThing = makeObject("scene thing");

    World::destroyNonKeepAlive();
    EXPECT_FALSE(sceneThing);
    EXPECT_TRUE(first);
    EXPECT_EQ(Manager::instance(), first);
    EXPECT_EQ(World::findObjectsOfType<Manager>().size(), 1u);
}

TEST_F(ComponentSingletonTest, FindsAnActiveOneInsteadOfCreating) {
    Ref<SceneObject> holder = makeObject("holder");
    Ref<Manager> placed = holder->addComponent<Manager>();  // wakes and registers itself
    EXPECT_EQ(Manager::instance(), placed);
    EXPECT_TRUE(holder->isKeepAliveMarked());
    // Just the holder exists, so instance() made no object of its own.
    EXPECT_EQ(World::objectCount(), 1u);
}

TEST_F(ComponentSingletonTest, DuplicateStaysUnregisteredAndItsDestructionClearsTheRegistration) {
    Ref<Manager> first = makeObject("a")->addComponent<Manager>();
    Ref<SceneObject> dupObject = makeObject("b");
    // The second one wakes while the registration is taken: it neither replaces the first nor is
    // destroyed, and its object gets no keep-alive mark.
    Ref<Manager> duplicate = dupObject->addComponent<Manager>();
    EXPECT_EQ(Manager::instance(), first);
    EXPECT_FALSE(dupObject->isKeepAliveMarked());
    EXPECT_TRUE(duplicate);

    // The registered one is alive but inactive, so a read that has to look again cannot find it.
    first->sceneObject().setActive(false);
    // Being inactive does not end a registration; activity matters when instance() has to search.
    EXPECT_EQ(Manager::instance(), first);
    World::destroy(dupObject);
    frames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(first);
    // The registration went with the duplicate: the next read makes a new manager.
    const std::size_t objects = World::objectCount();
    Ref<Manager> next = Manager::instance();
    EXPECT_NE(next, first);
    EXPECT_EQ(World::objectCount(), objects + 1);
}

TEST_F(ComponentSingletonTest, FoundDuplicateIsNotMarkedAndEndsWithItsScene) {
    Ref<SceneObject> a = makeObject("a");
    a->addComponent<Manager>();
    Ref<SceneObject> b = makeObject("b");
    Ref<Manager> second = b->addComponent<Manager>();
    // Clears the registration, so the next read has to search and comes upon the component on b.
    World::destroy(a);
    frames(1);
    // The mark is given to a component that registers as it wakes, not to one found by a later
    // search, so this singleton is lost when the scene's objects are destroyed.
    EXPECT_EQ(Manager::instance(), second);
    EXPECT_FALSE(b->isKeepAliveMarked());
    World::destroyNonKeepAlive();
    EXPECT_FALSE(second);
}

TEST_F(ComponentSingletonTest, InactiveObjectIsNotFoundAndQuitClearsTheRegistration) {
    Ref<SceneObject> hidden = makeObject("hidden");
    // Must come before addComponent(): on an inactive object the component does not wake, so it
    // never registers.
    hidden->setActive(false);
    Ref<Manager> sleeping = hidden->addComponent<Manager>();
    // The search passes over the inactive component, so a new object is made although a Manager
    // already exists.
    Ref<Manager> made = Manager::instance();
    EXPECT_NE(made, sleeping);
    EXPECT_NE(made->sceneObject().objectId(), hidden->objectId());

    player().quit();
    // After the quit hook the next read looks again: with the registered one put out of reach
    // it finds none and makes a new one.
    made->sceneObject().setActive(false);
    const std::size_t objects = World::objectCount();
    Ref<Manager> next = Manager::instance();
    // Quitting dropped the registration but not the component itself.
    EXPECT_TRUE(made);
    EXPECT_NE(next, made);
    EXPECT_NE(next, sleeping);
    EXPECT_EQ(World::objectCount(), objects + 1);
}

TEST_F(ComponentSingletonTest, HarnessResetForgetsTheManager) {
    Manager::instance()->value = 3;
    testing_support::resetEngine();
    // A manager that outlived the reset would still hold 3.
    EXPECT_EQ(Manager::instance()->value, 0);
}

TEST_F(ComponentSingletonTest, SimpleSingletonOnlyRegistersItself) {
    // Reading before anything has registered gives an empty reference and, unlike
    // Manager::instance(), creates no object.
    EXPECT_FALSE(Registrar::Instance());
    EXPECT_EQ(World::objectCount(), 0u);
    Ref<SceneObject> holder = makeObject("holder");
    Ref<Registrar> r = holder->addComponent<Registrar>();
    Ref<SceneObject> other = makeObject("other");
    Ref<Registrar> duplicate = other->addComponent<Registrar>();
    EXPECT_EQ(Registrar::Instance(), r);
    EXPECT_TRUE(holder->isKeepAliveMarked());
    EXPECT_FALSE(other->isKeepAliveMarked());
    // Any Registrar's destruction clears the registration, the duplicate's too, and nothing
    // registers in its place.
    World::destroy(duplicate);
    frames(1);
    EXPECT_TRUE(r);
    EXPECT_FALSE(Registrar::Instance());
    // The component alone was destroyed, so both of its former neighbours, holder and other,
    // remain.
    EXPECT_EQ(World::objectCount(), 2u);
}

TEST_F(ComponentSingletonTest, SimpleSingletonIsForgottenAtQuit) {
    Ref<Registrar> r = makeObject("holder")->addComponent<Registrar>();
    EXPECT_EQ(Registrar::Instance(), r);
    // Ends the registration while the component lives on, and no search brings it back as it would
    // for Manager.
    player().quit();
    EXPECT_TRUE(r);
    EXPECT_FALSE(Registrar::Instance());
}

// The component sits on the canvas alone; the panel is kept because it is a child of a kept
// object.
TEST_F(ComponentSingletonTest, DontDestroyObjectKeepsItsTree) {
    Ref<SceneObject> canvas = makeObject("LoadingCanvas");
    Ref<SceneObject> child = makeObject("panel", canvas);
    canvas->addComponent<Zelkor::DontDestroyObject>();
    World::destroyNonKeepAlive();
    EXPECT_TRUE(canvas);
    EXPECT_TRUE(child);
}

}  // namespace

/*
 * Checks how disposal and destruction fit together. Dispose() reaches the Dispose(bool) override
 * and leaves the object alive, while the static destroy() disposes once and then takes the whole
 * object with its children. Removal waits for the next frame, so the owner's counter can still be
 * read between destroy() and frames(1).
 */
#include "framework/singleton/DisposableBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace {

// The using-declaration is needed because declaring Dispose(bool) here hides the base's overload
// without arguments, which the tests call.
class Owner : public Zelkor::DisposableBehaviour {
public:
    using Zelkor::DisposableBehaviour::Dispose;
    void Dispose(bool disposing) override {
        if (disposing) ++disposed;
        DisposableBehaviour::Dispose(disposing);
    }
    int disposed = 0;
};

class Plain : public Zelkor::DisposableBehaviour {};

class DisposableBehaviourTest : public testing_support::EngineTest {};

TEST_F(DisposableBehaviourTest, DisposeCallsTheOverrideAndKeepsTheObject) {
    auto object = makeObject("o");
    auto owner = object->addComponent<Owner>();
    owner->Dispose();
    EXPECT_EQ(owner->disposed, 1);
    frames(1);
    EXPECT_TRUE(object);
    object->addComponent<Plain>()->Dispose();  // base: nothing visible
}

TEST_F(DisposableBehaviourTest, DestroyDisposesOnceThenDestroysTheWholeObject) {
    auto object = makeObject("o");
    auto child = makeObject("child", object);
    auto owner = object->addComponent<Owner>();
    Zelkor::DisposableBehaviour::destroy(owner);
    Zelkor::DisposableBehaviour::destroy(owner);  // already on its way out
    EXPECT_EQ(owner->disposed, 1);
    frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
    Zelkor::DisposableBehaviour::destroy(owner);  // destroyed: nothing
    Zelkor::DisposableBehaviour::destroy(nullptr);
}

TEST_F(DisposableBehaviourTest, AnEarlierPlainDestroyNeitherSkipsDisposeNorKeepsTheObject) {
    struct Case {
        const char* name;
        bool componentOnly;
    };
    for (const Case c : {Case{"object", false}, Case{"component", true}}) {
        auto object = makeObject("o");
        auto owner = object->addComponent<Owner>();
        if (c.componentOnly)
            engine::World::destroy(engine::Ref<engine::Component>(owner.get()));
        else
            engine::World::destroy(object);
        // The engine has already been told to destroy the object or just the component. destroy()
        // must still dispose once, and in the component case it must also take the object, which
        // the engine call alone did not name.
        Zelkor::DisposableBehaviour::destroy(owner);
        EXPECT_EQ(owner->disposed, 1) << c.name;
        frames(1);
        EXPECT_FALSE(object) << c.name;
    }
}

}  // namespace

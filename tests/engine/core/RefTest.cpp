/*
 * Takes engine references through three states: not yet set, pointing at a live object, and
 * pointing at a destroyed one. Objects come from the fixture and die through destroyImmediate, so
 * a reference can be checked as dead on the very next line. Access, slot reuse, casts and
 * comparison are tested against those states.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using engine::Ref;
using engine::SceneObject;
using engine::World;

namespace {
class RefTest : public testing_support::EngineTest {};
struct Base : engine::Behaviour {
    int value = 7;
};
struct Derived : Base {};
struct Other : engine::Behaviour {};
}  // namespace

TEST_F(RefTest, EmptyAndDeadRefsThrowNullReferenceOnAccess) {
    Ref<SceneObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty.isUnset());
    EXPECT_THROW((void)empty->name(), engine::NullReference);
    EXPECT_THROW((void)*empty, engine::NullReference);

    auto o = makeObject("o");
    auto d = o->addComponent<Derived>();
    EXPECT_EQ(d->value, 7);
    World::destroyImmediate(o);
    EXPECT_FALSE(d.isValid());
    // A dead reference is invalid but still counts as set, which is how it differs from the empty
    // one above.
    EXPECT_FALSE(d.isUnset());
    try {
        (void)d->value;
        FAIL();
    } catch (const engine::NullReference& e) {
        EXPECT_NE(std::string(e.what()).find("destroyed"), std::string::npos);
    }
}

TEST_F(RefTest, ASlotReusedByANewObjectDoesNotReviveAnOldRef) {
    auto old = makeObject("old");
    Ref<engine::Transform> oldTransform(&old->transform());
    World::destroyImmediate(old);
    auto fresh = makeObject("fresh");
    Ref<engine::Transform> freshTransform(&fresh->transform());
    // The two freed slots are taken again by the new object and its transform.
    EXPECT_TRUE(fresh.id().index == old.id().index || fresh.id().index == oldTransform.id().index);
    EXPECT_FALSE(old.isValid());
    EXPECT_FALSE(oldTransform.isValid());
    // Even where the slot index is the same, the references must differ, so the index alone cannot
    // decide identity.
    EXPECT_NE(old, fresh);
    EXPECT_NE(oldTransform, freshTransform);
}

TEST_F(RefTest, ConversionsCastsAndComparison) {
    auto o = makeObject("o");
    Ref<Derived> d = o->addComponent<Derived>();
    Ref<Base> b = d;
    Ref<engine::Component> c = d;
    EXPECT_EQ(b, d);
    EXPECT_EQ(c.as<Derived>(), d);
    // A cast to a type the object does not have gives a reference that tests false instead of
    // throwing.
    EXPECT_FALSE(c.as<Other>());
    EXPECT_TRUE(b == Ref<Base>(o->getComponent<Base>()));
    Ref<Base> none;
    EXPECT_TRUE(none == nullptr);
    EXPECT_FALSE(b == nullptr);
    // Dead and empty both read as none.
    World::destroyImmediate(o);
    EXPECT_TRUE(b == none);
}

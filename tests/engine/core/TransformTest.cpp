/*
 * Places objects in small hierarchies and compares world and local values with results worked out
 * by hand. Most checks go through the transform that each object carries, with a tolerance because
 * rotation brings rounding. The later tests cover changes of parent and sibling order, turning
 * towards a point, and objects made with a subclass of the transform.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ExpectNear.h"

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using engine::World;

using testing_support::expectNear;

namespace {

class TransformTest : public testing_support::EngineTest {};

// Stands in for the UI's RectTransform: a transform subclass made with the object.
struct SubTransform : Transform {
    int hierarchyChanges = 0;
    void onHierarchyChanged() override { ++hierarchyChanges; }
};

}  // namespace

TEST_F(TransformTest, WorldPlacementComposesPositionRotationAndScale) {
    auto parent = makeObject("parent");
    auto child = makeObject("child", parent);
    Transform& p = parent->transform();
    Transform& c = child->transform();
    p.setPosition({10, 0, 0});
    p.setLocalEulerAngles({0, 0, 90});
    p.setLocalScale({2, 2, 2});
    c.setLocalPosition({1, 0, 0});

    // Scale is applied first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), then (0,
    // 2, 0), then (10, 2, 0).
    expectNear(c.position(), {10, 2, 0});
    expectNear(c.lossyScale(), {2, 2, 2});
    expectNear(c.right(), {0, 1, 0});
    expectNear(p.transformPoint({0, 1, 0}), {8, 0, 0});
    expectNear(p.inverseTransformPoint(p.transformPoint({0.5f, -3, 4})), {0.5f, -3, 4});
    expectNear(c.eulerAngles(), {0, 0, 90});

    c.setPosition({0, 0, 0});
    expectNear(c.position(), {0, 0, 0});
    // The way back runs in reverse: the offset (-10, 0, 0) turned by -90 degrees is (0, 10, 0),
    // and dividing by the scale of 2 gives (0, 5, 0).
    expectNear(c.localPosition(), {0, 5, 0});
    c.translate({1, 0, 0}, engine::Space::World);
    expectNear(c.position(), {1, 0, 0});
    // The distance is in world units: the parent's scale of 2 does not stretch the step.
    c.translate({1, 0, 0});  // own axes: right is world up
    expectNear(c.position(), {1, 1, 0});
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    auto o = makeObject("o");
    o->transform().setLocalEulerAngles({-30, 0, -90});
    expectNear(o->transform().localEulerAngles(), {330, 0, 270});
    o->transform().rotate({0, 0, 45});
    // The turn is about the object's own z axis, so 270 + 45 = 315 and x keeps its 330.
    expectNear(o->transform().localEulerAngles(), {330, 0, 315}, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    auto a = makeObject("a");
    auto b = makeObject("b");
    a->transform().setPosition({5, 5, 0});
    b->transform().setPosition({1, 2, 3});

    b->transform().setParent(&a->transform(), true);
    expectNear(b->transform().position(), {1, 2, 3});
    // Keeping the world placement makes the local position the difference: (1, 2, 3) - (5, 5, 0) =
    // (-4, -3, 3). With false, those local numbers are kept instead and the world position
    // changes.
    expectNear(b->transform().localPosition(), {-4, -3, 3});

    b->transform().setParent(nullptr, false);
    expectNear(b->transform().position(), {-4, -3, 3});

    b->transform().setParent(&a->transform(), false);
    expectNear(b->transform().position(), {1, 2, 3});
    // A cycle is refused.
    a->transform().setParent(&b->transform());
    EXPECT_TRUE(log().contains(engine::LogType::Error, "descendants"));
    EXPECT_FALSE(a->transform().parent());
}

TEST_F(TransformTest, SiblingOrderAndChildAccess) {
    auto p = makeObject("p");
    auto x = makeObject("x", p);
    auto y = makeObject("y", p);
    auto z = makeObject("z", p);
    EXPECT_EQ(z->transform().siblingIndex(), 2);
    z->transform().setAsFirstSibling();
    EXPECT_EQ(p->transform().getChild(0), Ref<Transform>(&z->transform()));
    x->transform().setSiblingIndex(99);
    // An index past the end is clamped to the last place. The order goes from x, y, z to z, x, y
    // and then to z, y, x.
    EXPECT_EQ(x->transform().siblingIndex(), 2);
    EXPECT_EQ(y->transform().siblingIndex(), 1);
    // A bad child index logs an error and gives an empty reference instead of throwing.
    EXPECT_FALSE(p->transform().getChild(3));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "out of bounds"));
    EXPECT_EQ(p->transform().find("y"), Ref<Transform>(&y->transform()));
}

TEST_F(TransformTest, LookAtTurnsForwardToThePoint) {
    auto o = makeObject("o");
    o->transform().setPosition({1, 1, 1});
    o->transform().lookAt(Vector3{1, 1, 5});
    expectNear(o->transform().forward(), {0, 0, 1});
    // The offset to the target is (3, 0, 0), and only its direction counts.
    o->transform().lookAt(Vector3{4, 1, 1});
    expectNear(o->transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, AnObjectCanCarryATransformSubclass) {
    auto parent = makeObject("parent");
    auto ui = World::createObject<SubTransform>("ui", &parent->transform());
    auto* sub = dynamic_cast<SubTransform*>(&ui->transform());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(ui->getComponent<SubTransform>().get(), sub);
    // Being created under a parent counts as one hierarchy change; the detach below makes the
    // second.
    EXPECT_EQ(sub->hierarchyChanges, 1);
    ui->transform().setParent(nullptr);
    EXPECT_EQ(sub->hierarchyChanges, 2);
}

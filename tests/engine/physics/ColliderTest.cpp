/*
 * Checks the world bounds and overlap tests of box and sphere colliders, and the table of layer
 * names. Colliders are queried directly with no physics step in between, so a transform change has
 * to show in the very next query.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::Bounds;
using engine::LayerMask;
using engine::Vector3;

namespace {

class ColliderTest : public physics_test::PhysicsTest {};

}  // namespace

TEST_F(ColliderTest, WorldBoundsGoThroughPositionRotationAndScale) {
    auto parent = placed("parent", {10.0f, 0.0f, 0.0f});
    parent->transform().setLocalScale({-2.0f, 1.0f, 1.0f});  // a flipped parent
    auto o = makeObject("box", parent);
    o->transform().setLocalPosition({1.0f, 2.0f, 0.0f});
    auto b = box(o, {2.0f, 4.0f, 1.0f});
    b->setCenter({0.5f, 0.0f, 0.0f});
    Bounds bb = b->bounds();
    // The centre's x is 1 + 0.5 = 1.5 in the parent's space, times -2 gives -3, plus 10 gives 7.
    // The width is 2 * |-2| = 4: a mirrored parent must not make a size negative.
    EXPECT_EQ(bb.center, Vector3(10.0f - 3.0f, 2.0f, 0.0f));
    EXPECT_EQ(bb.size(), Vector3(4.0f, 4.0f, 1.0f));

    o->transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});  // turned a quarter: x and y swap
    bb = b->bounds();
    // The parent's scale acts after the box's own turn: the side of 4 now lies along x and doubles
    // to 8.
    EXPECT_NEAR(bb.size().x, 8.0f, 1e-4f);
    EXPECT_NEAR(bb.size().y, 2.0f, 1e-4f);

    auto s = sphere(placed("ball", {0.0f, 1.0f, 0.0f}), 0.5f);
    s->transform().setLocalScale({1.0f, -3.0f, 2.0f});
    // The largest absolute scale counts, 0.5 * 3 = 1.5, so the collider stays a sphere under
    // uneven scale.
    EXPECT_FLOAT_EQ(s->worldRadius(), 1.5f);
    EXPECT_EQ(s->bounds().size(), Vector3(3.0f, 3.0f, 3.0f));
}

TEST_F(ColliderTest, OverlapTestsCountTouching) {
    auto a = sphere(placed("a", {}), 1.0f);
    auto b = sphere(placed("b", {2.0f, 0.0f, 0.0f}), 1.0f);
    auto c = box(placed("c", {0.0f, 2.0f, 0.0f}), {2.0f, 2.0f, 2.0f});
    // The sphere at the box's corner diagonal: its bounds touch, the sphere does not.
    auto d = sphere(placed("d", {1.8f, 3.8f, 0.0f}), 1.0f);
    EXPECT_TRUE(a->intersects(*b));
    EXPECT_TRUE(a->intersects(*c));
    EXPECT_TRUE(c->intersects(*a));
    // The box's corner is at (1, 3) and the sphere's bounds begin at (0.8, 2.8), but its centre is
    // about 1.13 from the corner, more than the radius of 1.
    EXPECT_TRUE(d->bounds().intersects(c->bounds()));
    EXPECT_FALSE(d->intersects(*c));
    b->transform().setPosition({2.001f, 0.0f, 0.0f});
    EXPECT_FALSE(a->intersects(*b));
}

TEST_F(ColliderTest, NamedLayers) {
    EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::layerToName(0), "Default");
    EXPECT_EQ(LayerMask::nameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::layerToName(40), "");
    EXPECT_TRUE(LayerMask::setLayerName(9, "Sea"));
    EXPECT_TRUE(LayerMask::setLayerName(9, "Sea"));
    EXPECT_EQ(LayerMask::layerToName(9), "Sea");
    // An unknown name adds no bit to the mask.
    const LayerMask mask = LayerMask::getMask({"Default", "Sea", "Nowhere"});
    EXPECT_EQ(mask.value(), (1u << 0) | (1u << 9));
    EXPECT_TRUE(mask.contains(9));
    EXPECT_FALSE(mask.contains(32));
    // Refused: out of range, empty, a name another layer holds.
    EXPECT_FALSE(LayerMask::setLayerName(32, "Far"));
    EXPECT_FALSE(LayerMask::setLayerName(10, ""));
    EXPECT_FALSE(LayerMask::setLayerName(10, "Sea"));
    // Only the three refusals are logged; the failed lookups above stay silent.
    EXPECT_EQ(errors().size(), 3u);
}

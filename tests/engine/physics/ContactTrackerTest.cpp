/*
 * Checks which contact callbacks are raised, on which object and in what order, as objects move,
 * are switched off, are destroyed or collide. The probes append to one shared trace, so the order
 * across objects shows in a single list, and take() empties it so that each check covers only what
 * happened since the last one. Moving a transform raises nothing by itself: frames have to run,
 * because the callbacks come from the fixed step.
 */
#include "engine/physics/ContactTracker.h"

#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::Physics;
using engine::Ref;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
using physics_test::ContactProbe;
using Trace = std::vector<std::string>;

namespace {

class ContactTest : public physics_test::PhysicsTest {
protected:
    // A port trigger box 4 wide around the origin and a boat (sphere r 0.5, no body) at x.
    void buildPort(float boatX) {
        port = placed("port", {}, "Port");
        // The trigger reaches from -2 to 2 on each axis; the boat positions in the tests are
        // chosen against these faces.
        box(port, {4.0f, 4.0f, 4.0f}, true);
        portProbe = port->addComponent<ContactProbe>(trace, "port");
        boat = placed("boat", {boatX, 0.0f, 0.0f}, "Boat");
        boatCollider = sphere(boat, 0.5f);
        boatProbe = boat->addComponent<ContactProbe>(trace, "boat");
    }
    void moveBoat(float x) { boat->transform().setPosition({x, 0.0f, 0.0f}); }
    Trace take() {
        Trace t = trace;
        // Clears the vector in place, because the probes keep a pointer to it.
        trace.clear();
        return t;
    }

    Ref<SceneObject> port, boat;
    Ref<engine::SphereCollider> boatCollider;
    Ref<ContactProbe> portProbe, boatProbe;
};

}  // namespace

TEST_F(ContactTest, TriggerEnterAndExitForAnObjectMovedByTransform) {
    buildPort(10.0f);
    frames(3);
    EXPECT_TRUE(take().empty());
    moveBoat(2.5f);  // touching the box's face counts
    frames(2);
    EXPECT_EQ(take(), (Trace{"port.triggerEnter:Boat", "boat.triggerEnter:Port"}));
    moveBoat(0.0f);
    frames(5);
    EXPECT_TRUE(take().empty());  // staying inside raises nothing more
    // The boat's near side is at -2.6 + 0.5 = -2.1, just past the face at -2.
    moveBoat(-2.6f);
    frames(2);
    EXPECT_EQ(take(), (Trace{"port.triggerExit:Boat", "boat.triggerExit:Port"}));
    for (engine::Phase p : portProbe->phases) EXPECT_EQ(p, engine::Phase::FixedUpdate);
}

TEST_F(ContactTest, DeactivationOrDisablingDropsThePairSilentlyAndReentryEntersAgain) {
    buildPort(0.0f);
    frames(2);
    EXPECT_EQ(take().size(), 2u);

    boat->setActive(false);
    frames(3);
    // The port's probe is still active and would have recorded an exit. Since the pair is
    // forgotten, coming back counts as an entry.
    EXPECT_TRUE(take().empty());  // no exit
    boat->setActive(true);
    frames(2);
    EXPECT_EQ(take(), (Trace{"port.triggerEnter:Boat", "boat.triggerEnter:Port"}));

    // Off and on again between two steps still counts as a new entry.
    boatCollider->setEnabled(false);
    // No step runs between the two calls, so comparing overlaps from step to step would see no
    // change; the disabling itself has to drop the pair.
    boatCollider->setEnabled(true);
    frames(2);
    EXPECT_EQ(take(), (Trace{"port.triggerEnter:Boat", "boat.triggerEnter:Port"}));

    // Destroying the boat inside raises no exit either.
    engine::World::destroy(boat);
    frames(3);
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactTest, ACallbackThatDeactivatesTheOtherSkipsItsCallback) {
    buildPort(10.0f);
    struct Closer : engine::Behaviour {
        Ref<SceneObject> target;
        void onTriggerEnter(engine::Collider&) override { target->setActive(false); }
    };
    port->addComponent<Closer>()->target = boat;
    moveBoat(0.0f);
    frames(2);
    // The port is called first and its Closer deactivates the boat, so the active state has to be
    // looked at again before the boat's own callback.
    EXPECT_EQ(take(), (Trace{"port.triggerEnter:Boat"}));
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(ContactTest, TriggersPairWithBodiesOnChildrenAndSkipTheirOwnObject) {
    // The body's object hears its child collider's contacts as well; a trigger and a solid
    // collider on one object never pair.
    buildPort(10.0f);
    // This solid box lies wholly inside the port's trigger, so the empty trace below shows that
    // the two do not pair.
    box(port, {1.0f, 1.0f, 1.0f});
    auto rig = placed("rig", {10.0f, 0.0f, 0.0f}, "Rig");
    auto body = rig->addComponent<Rigidbody>();
    body->setIsKinematic(true);
    rig->addComponent<ContactProbe>(trace, "rig");
    auto hook = makeObject("hook", rig);
    hook->setTag("Hook");
    sphere(hook, 0.25f);
    frames(2);
    EXPECT_TRUE(take().empty());
    rig->transform().setPosition({1.0f, 0.0f, 0.0f});
    frames(2);
    // The port sees the tag of the object that holds the collider, "Hook", while the other side's
    // callback goes to the rig, which holds the body.
    EXPECT_EQ(take(), (Trace{"port.triggerEnter:Hook", "rig.triggerEnter:Port"}));
}

TEST_F(ContactTest, CollisionWithALayerAgainstAStaticCollider) {
    ASSERT_TRUE(engine::LayerMask::setLayerName(8, "3DGroundObject"));
    const int32_t ground = engine::LayerMask::nameToLayer("3DGroundObject");
    auto floor = placed("floor", {0.0f, -1.0f, 0.0f}, "Floor");
    floor->setLayer(ground);
    box(floor, {20.0f, 2.0f, 2.0f});  // top face at y = 0
    auto floorProbe = floor->addComponent<ContactProbe>(trace, "floor");

    auto o = placed("hook", {0.0f, 1.0f, 0.0f}, "Hook");
    auto body = o->addComponent<Rigidbody>();
    body->setDepenetration(true);
    sphere(o, 0.25f);
    auto hookProbe = o->addComponent<ContactProbe>(trace, "hook");

    frames(60);
    // A single entry for the whole fall and rest: if pushing the ball out ended the contact, exits
    // and new entries would follow. The number at the end is the other object's layer, so the
    // floor reports 0 and the hook reports the ground layer.
    EXPECT_EQ(take(),
              (Trace{"floor.collisionEnter:Hook:0", "hook.collisionEnter:Floor:" + std::to_string(ground)}));
    // The normal points towards the object that gets the callback: up for the hook, down for the
    // floor.
    EXPECT_EQ(hookProbe->lastNormal, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(floorProbe->lastNormal, Vector3(0.0f, -1.0f, 0.0f));
    // Resting on the floor: pushed out, no velocity into it, the contact holds.
    EXPECT_NEAR(o->transform().position().y, 0.25f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-6f);

    o->transform().setPosition({0.0f, 3.0f, 0.0f});
    frames(2);
    EXPECT_EQ(take(),
              (Trace{"floor.collisionExit:Hook:0", "hook.collisionExit:Floor:" + std::to_string(ground)}));
}

TEST_F(ContactTest, WithoutDepenetrationABodyFallsThroughAndKinematicOnesDoNotCollide) {
    auto floor = placed("floor", {0.0f, -1.0f, 0.0f}, "Floor");
    box(floor, {20.0f, 2.0f, 2.0f});
    auto o = placed("stone", {0.0f, 0.5f, 0.0f}, "Stone");
    o->addComponent<Rigidbody>();
    sphere(o, 0.25f);
    o->addComponent<ContactProbe>(trace, "stone");
    // This kinematic ball sits inside the floor and in the stone's path, yet the trace expects no
    // contact with it from either side.
    auto k = placed("k", {0.0f, -1.0f, 0.0f});
    k->addComponent<Rigidbody>()->setIsKinematic(true);
    sphere(k, 0.25f);
    k->addComponent<ContactProbe>(trace, "k");
    frames(120);
    EXPECT_EQ(take(), (Trace{"stone.collisionEnter:Floor:0", "stone.collisionExit:Floor:0"}));
    // The floor's underside is at -2, so a ball of radius 0.25 has left it once its centre is
    // below -2.25.
    EXPECT_LT(o->transform().position().y, -2.25f);
}

TEST_F(ContactTest, GlobalDepenetrationAppliesWhenTheBodyDoesNotSay) {
    Physics::setDepenetration(true);
    auto floor = placed("floor", {0.0f, -1.0f, 0.0f});
    box(floor, {20.0f, 2.0f, 2.0f});
    auto a = placed("a", {0.0f, 0.5f, 0.0f});
    a->addComponent<Rigidbody>();
    box(a, {0.5f, 0.5f, 0.5f});
    auto b = placed("b", {2.0f, 0.5f, 0.0f});
    // The body's own setting wins over the global one, so b falls through while a comes to rest at
    // half its height, 0.25. They stand 2 apart and cannot touch each other.
    b->addComponent<Rigidbody>()->setDepenetration(false);
    box(b, {0.5f, 0.5f, 0.5f});
    frames(60);
    EXPECT_NEAR(a->transform().position().y, 0.25f, 1e-3f);
    EXPECT_LT(b->transform().position().y, -2.0f);
}

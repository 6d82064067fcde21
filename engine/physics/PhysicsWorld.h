#pragma once
// Engine side of the physics: the registries of bodies, colliders and joints (in creation
// order, held by identity so that a callback destroying anything is safe) and the step.

#include <cstdint>

#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class ConfigurableJoint;
class Rigidbody;

class PhysicsWorld {
public:
    // Makes sure the step runs in phase 3 of the current player.
    static void bind();
    static void addBody(Rigidbody& body);
    static void removeBody(Rigidbody& body);
    static void addJoint(ConfigurableJoint& joint);
    static void removeJoint(ConfigurableJoint& joint);
    // A collider enters or leaves the simulation; leaving drops its contacts silently.
    static void addCollider(Collider& collider);
    static void removeCollider(Collider& collider);

    static Vector3 gravity();
    static void setGravity(Vector3 g);
    static bool depenetration();
    static void setDepenetration(bool on);
    static void step(float dt);
    static void reset();
};

}  // namespace engine

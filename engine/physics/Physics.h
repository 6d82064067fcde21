#pragma once
// The physics facade: global settings and the step. The step runs once per fixed step in phase 3
// of the frame, after the behaviours' onFixedUpdate (registered on the current player as soon as
// a body, collider or joint exists):
//   1. every active body integrates (Rigidbody.h gives the law);
//   2. every joint projects its body back inside its limit;
//   3. dynamic bodies with depenetration are pushed out of static colliders;
//   4. overlaps are found; trigger and collision exits, then enters, are delivered.

#include "engine/core/math/Vector3.h"

namespace engine {

class Physics {
public:
    // Gravity in units/s²; (0, -9.81, 0) by default.
    static Vector3 gravity();
    static void setGravity(Vector3 g);
    // Whether dynamic bodies are pushed out of static colliders when the body does not say;
    // false by default.
    static bool depenetration();
    static void setDepenetration(bool on);
    // Runs one physics step of dt seconds at once (the player does this every fixed step);
    // a non-positive dt does nothing.
    static void simulate(float dt);
    // Back to the default settings and no contacts (between tests).
    static void reset();
};

}  // namespace engine

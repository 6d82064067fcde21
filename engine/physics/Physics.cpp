/*
 * Forwards the public physics calls to PhysicsWorld, which holds the settings and runs the step,
 * and registers the reset of that state.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/core/StateRegistry.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::gravity(); }
void Physics::setGravity(Vector3 g) { PhysicsWorld::setGravity(g); }
bool Physics::depenetration() { return PhysicsWorld::depenetration(); }
void Physics::setDepenetration(bool on) { PhysicsWorld::setDepenetration(on); }
void Physics::simulate(float dt) { PhysicsWorld::step(dt); }
void Physics::reset() { PhysicsWorld::reset(); }

namespace {
// Constructing this object hands over reset together with its place in the reset order.
const StateReset kPhysicsReset{ResetOrder::kPhysics, "Physics", &Physics::reset};
}  // namespace

}  // namespace engine

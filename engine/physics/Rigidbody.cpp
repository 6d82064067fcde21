/*
 * Turns the forces, torques and moves requested between physics steps into one change of velocity
 * and pose. The add calls sum into a linear and an angular accumulator, the move calls leave a
 * pending pose, and integrate consumes both, so an input acts in one step only. Velocity persists
 * between steps, while the pose lives in the transform alone. The constructor registers the body
 * with PhysicsWorld, whose step calls integrate, and the destructor removes it.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool finite(float v) { return std::isfinite(v); }

// Zeroes the components of v on the frozen axes (flags for x, y, z given in order).
Vector3 freeze(Vector3 v, RigidbodyConstraints set, RigidbodyConstraints fx, RigidbodyConstraints fy,
               RigidbodyConstraints fz) {
    if (hasConstraint(set, fx)) v.x = 0.0f;
    if (hasConstraint(set, fy)) v.y = 0.0f;
    if (hasConstraint(set, fz)) v.z = 0.0f;
    return v;
}
}  // namespace

Rigidbody::Rigidbody() {
    PhysicsWorld::addBody(*this);
    PhysicsWorld::bind();
}

Rigidbody::~Rigidbody() { PhysicsWorld::removeBody(*this); }

void Rigidbody::setMass(float mass) {
    // The negated comparison also refuses NaN, which compares false with everything. deltaVelocity
    // divides by the mass, so zero must not get in.
    if (!(mass > 0.0f) || !finite(mass)) {
        Log::error("Rigidbody mass must be positive and finite, not " + std::to_string(mass));
        return;
    }
    m_mass = mass;
}

void Rigidbody::setDrag(float drag) {
    if (!(drag >= 0.0f) || !finite(drag)) {
        Log::error("Rigidbody drag must be non-negative and finite, not " + std::to_string(drag));
        return;
    }
    m_drag = drag;
}

void Rigidbody::setAngularDrag(float drag) {
    if (!(drag >= 0.0f) || !finite(drag)) {
        Log::error("Rigidbody angular drag must be non-negative and finite, not " + std::to_string(drag));
        return;
    }
    m_angularDrag = drag;
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::setPosition(Vector3 p) { transform().setPosition(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(Quaternion q) { transform().setRotation(q); }

void Rigidbody::Accumulator::add(Vector3 v, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            force += v;
            break;
        case ForceMode::Acceleration:
            acceleration += v;
            break;
        case ForceMode::Impulse:
            impulse += v;
            break;
        case ForceMode::VelocityChange:
            velocityChange += v;
            break;
    }
}

Vector3 Rigidbody::Accumulator::deltaVelocity(float dt, float m) const {
    // With dt 0.02 and m 2, a value of 10 adds 0.1 as Force, 0.2 as Acceleration, 5 as Impulse and
    // 10 as VelocityChange.
    return force * (dt / m) + acceleration * dt + impulse / m + velocityChange;
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    if (!m_isKinematic) m_linear.add(force, mode);
}

// The rotation is read at the call, so turning the body before the step does not redirect the
// force.
void Rigidbody::addRelativeForce(Vector3 force, ForceMode mode) { addForce(rotation() * force, mode); }

void Rigidbody::addForceAtPosition(Vector3 force, Vector3 point, ForceMode mode) {
    if (m_isKinematic) return;
    m_linear.add(force, mode);
    m_angular.add(Vector3::cross(point - position(), force), mode);
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
    if (!m_isKinematic) m_angular.add(torque, mode);
}

void Rigidbody::addRelativeTorque(Vector3 torque, ForceMode mode) { addTorque(rotation() * torque, mode); }

void Rigidbody::integrate(float dt, Vector3 gravity) {
    Transform& t = transform();
    // Applied before the kinematic check, so that pending moves reach kinematic bodies too.
    if (m_pendingPosition) t.setPosition(*m_pendingPosition);
    if (m_pendingRotation) t.setRotation(*m_pendingRotation);
    m_pendingPosition.reset();
    m_pendingRotation.reset();
    if (m_isKinematic) {
        // Forces left from before the body became kinematic are dropped, or they would act once it
        // turns dynamic again.
        m_linear.clear();
        m_angular.clear();
        return;
    }

    using C = RigidbodyConstraints;
    Vector3 v = m_velocity;
    if (m_useGravity) v += gravity * dt;
    v += m_linear.deltaVelocity(dt, m_mass);
    // The divisor is at least 1, so drag slows the body but never reverses it: drag 50 with dt
    // 0.02 halves the velocity.
    v *= 1.0f / (1.0f + m_drag * dt);
    // Freezing comes after gravity, forces and drag, so none of them can leave speed on a frozen
    // axis.
    v = freeze(v, m_constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    m_velocity = v;

    Vector3 w = m_angularVelocity + m_angular.deltaVelocity(dt, m_mass);
    w *= 1.0f / (1.0f + m_angularDrag * dt);
    w = freeze(w, m_constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
    m_angularVelocity = w;
    m_linear.clear();
    m_angular.clear();

    if (v.sqrMagnitude() > 0.0f) t.setPosition(t.position() + v * dt);
    const float speed = w.magnitude();
    // The check keeps w / speed from dividing by zero. The turn multiplies from the left because w
    // is in world axes.
    if (speed > 0.0f)
        t.setRotation(Quaternion::angleAxis(speed * dt * Mathf::Rad2Deg, w / speed) * t.rotation());
}

}  // namespace engine

#pragma once
// A body moved by the physics step. Its position and rotation are its object's transform: a
// transform write teleports the body (its velocity is kept), and a kinematic body simply follows
// its transform. Each fixed step of dt seconds a dynamic body integrates, in this order:
//   v += gravity·dt (when useGravity), then the forces added since the last step
//   (Force: F·dt/m, Impulse: F/m, Acceleration: a·dt, VelocityChange: Δv), which are then cleared;
//   v *= 1 / (1 + drag·dt), ω *= 1 / (1 + angularDrag·dt);
//   position += v·dt, rotation turned by ω·dt (semi-implicit Euler).
// Torques act through an inertia of `mass` about every axis, around the body's position.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about (bit flags).
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Mass in kilograms; 1 by default. A non-positive or non-finite value is refused with an error.
    float mass() const { return m_mass; }
    void setMass(float mass);
    // Linear drag (1/s), 0 by default; angular drag 0.05 by default. Negative or non-finite
    // values are refused with an error.
    float drag() const { return m_drag; }
    void setDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void setAngularDrag(float drag);
    // Whether gravity acts on the body; true by default.
    bool useGravity() const { return m_useGravity; }
    void setUseGravity(bool use) { m_useGravity = use; }
    // A kinematic body ignores forces, gravity and velocity and follows its transform (and
    // movePosition); false by default.
    bool isKinematic() const { return m_isKinematic; }
    void setIsKinematic(bool kinematic) { m_isKinematic = kinematic; }
    RigidbodyConstraints constraints() const { return m_constraints; }
    void setConstraints(RigidbodyConstraints c) { m_constraints = c; }
    // Push out of static colliders along the smallest overlap axis and lose the velocity into
    // the contact. Unset: the global setting (Physics::depenetration).
    std::optional<bool> depenetration() const { return m_depenetration; }
    void setDepenetration(std::optional<bool> on) { m_depenetration = on; }

    // World velocity in units/s, read and written at once.
    Vector3 velocity() const { return m_velocity; }
    void setVelocity(Vector3 v) { m_velocity = v; }
    // Angular velocity in radians/s about world axes.
    Vector3 angularVelocity() const { return m_angularVelocity; }
    void setAngularVelocity(Vector3 w) { m_angularVelocity = w; }

    // World position and rotation (the transform's); a write teleports the body at once.
    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    // Moves the body to p (rotates it to q) at the start of the next fixed step; the later call
    // before a step wins. A dynamic body then integrates on from there.
    void movePosition(Vector3 p) { m_pendingPosition = p; }
    void moveRotation(Quaternion q) { m_pendingRotation = q; }

    // Adds a force for the next fixed step only (world axes). Ignored on a kinematic body.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // The force in the body's own axes.
    void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // The force at a world point: also a torque (point − position) × force.
    void addForceAtPosition(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    // Adds a torque (world axes, N·m) for the next fixed step only.
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Engine side: one fixed step of dt seconds under gravity g (see the header comment).
    void integrate(float dt, Vector3 gravity);

private:
    struct Accumulator {
        Vector3 force, acceleration, impulse, velocityChange;
        void add(Vector3 v, ForceMode mode);
        // Velocity change over dt for a mass (or inertia) m.
        Vector3 deltaVelocity(float dt, float m) const;
        void clear() { *this = Accumulator{}; }
    };

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    std::optional<bool> m_depenetration;
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    Accumulator m_linear;
    Accumulator m_angular;
    std::optional<Vector3> m_pendingPosition;
    std::optional<Quaternion> m_pendingRotation;
};

}  // namespace engine

/*
 * Holds a body to its anchor by correcting its position and velocity directly instead of applying
 * forces. Each joint registers with PhysicsWorld for its whole lifetime, and project turns the
 * world offset between the two anchors into one velocity write and at most one position shift.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ConfigurableJoint::ConfigurableJoint() {
    PhysicsWorld::addJoint(*this);
    PhysicsWorld::bind();
}

ConfigurableJoint::~ConfigurableJoint() { PhysicsWorld::removeJoint(*this); }

Vector3 ConfigurableJoint::worldAnchor() const { return transform().transformPoint(m_anchor); }

Vector3 ConfigurableJoint::worldConnectedAnchor() const {
    if (Rigidbody* other = m_connectedBody.get()) return other->transform().transformPoint(m_connectedAnchor);
    return m_connectedAnchor;
}

void ConfigurableJoint::project() {
    // Looked up again for as long as it is empty, so a Rigidbody added after the joint is still
    // found.
    if (!m_body) m_body = getComponent<Rigidbody>();
    Rigidbody* body = m_body.get();
    if (!body) {
        if (!m_reportedNoBody)
            Log::error("ConfigurableJoint on '" + name() + "' has no Rigidbody on its object");
        m_reportedNoBody = true;
        return;
    }
    if (body->isKinematic()) return;

    const Vector3 offset = worldAnchor() - worldConnectedAnchor();
    const float axes[3] = {offset.x, offset.y, offset.z};
    float limited[3] = {0.0f, 0.0f, 0.0f};
    float correction[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        if (m_motion[i] == ConfigurableJointMotion::Limited) limited[i] = axes[i];
        if (m_motion[i] == ConfigurableJointMotion::Locked) correction[i] = -axes[i];
    }
    const Vector3 radial{limited[0], limited[1], limited[2]};
    const float distance = radial.magnitude();
    // A negative limit counts as 0, which keeps the target distance from falling below zero.
    const float limit = m_linearLimit.limit > 0.0f ? m_linearLimit.limit : 0.0f;
    Vector3 v = body->velocity();
    for (int i = 0; i < 3; ++i)
        if (m_motion[i] == ConfigurableJointMotion::Locked) (i == 0 ? v.x : i == 1 ? v.y : v.z) = 0.0f;

    Vector3 shift{correction[0], correction[1], correction[2]};
    if (distance > limit) {
        const Vector3 n = radial / distance;
        // Points back towards the connected anchor: at distance 5 with limit 3 the shift is 2
        // units against n.
        shift += n * (limit - distance);
        const float outward = Vector3::dot(v, n);
        // Only outward motion is changed. An outward speed of 4 with bounciness 0.5 loses 6 and
        // becomes 2 inward; with bounciness 0 it loses 4 and stops.
        if (outward > 0.0f) v -= n * (outward * (1.0f + Mathf::clamp01(m_linearLimit.bounciness)));
    }
    body->setVelocity(v);
    if (shift.sqrMagnitude() > 0.0f) body->setPosition(body->position() + shift);
}

}  // namespace engine

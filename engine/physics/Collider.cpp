#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
uint64_t nextSequence() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Collider::Collider() : m_sequence(nextSequence()) { PhysicsWorld::bind(); }

Collider::~Collider() {
    if (m_simulated) PhysicsWorld::removeCollider(*this);
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return getComponentInParent<Rigidbody>(true); }

void Collider::onEnable() {
    if (m_simulated) return;
    m_simulated = true;
    PhysicsWorld::addCollider(*this);
}

void Collider::onDisable() {
    if (!m_simulated) return;
    m_simulated = false;
    PhysicsWorld::removeCollider(*this);
}

bool Collider::intersects(const Collider& other) const {
    Vector3 c1, c2;
    float r1 = 0.0f, r2 = 0.0f;
    const bool sphere1 = worldSphere(c1, r1);
    const bool sphere2 = other.worldSphere(c2, r2);
    if (sphere1 && sphere2) {
        const float reach = r1 + r2;
        return (c1 - c2).sqrMagnitude() <= reach * reach;
    }
    if (sphere1 || sphere2) {
        const Vector3 c = sphere1 ? c1 : c2;
        const float r = sphere1 ? r1 : r2;
        const Bounds box = sphere1 ? other.bounds() : bounds();
        return (box.closestPoint(c) - c).sqrMagnitude() <= r * r;
    }
    return bounds().intersects(other.bounds());
}

}  // namespace engine

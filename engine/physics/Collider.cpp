/*
 * Enrols a collider in PhysicsWorld while it is enabled and decides whether two world shapes
 * touch. The flag m_simulated pairs each enrolment with one removal, whether that comes from
 * onDisable or the destructor. An overlap query takes a shape snapshot of both sides first, then
 * narrows from bounds to sphere tests.
 */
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

bool Collider::intersects(const Collider& other) const { return overlap(worldShape(), other.worldShape()); }

Collider::Shape Collider::worldShape() const {
    Shape s;
    s.bounds = bounds();
    // For a box this returns false and leaves centre and radius at their defaults, so overlap
    // looks at the sphere flag before using them.
    s.sphere = worldSphere(s.center, s.radius);
    return s;
}

bool Collider::overlap(const Shape& a, const Shape& b) {
    if (!a.bounds.intersects(b.bounds)) return false;
    if (a.sphere && b.sphere) {
        // Squared lengths avoid a root: radii 1 and 2 with centres 3 apart give 9 <= 9, a touch.
        const float reach = a.radius + b.radius;
        return (a.center - b.center).sqrMagnitude() <= reach * reach;
    }
    if (a.sphere || b.sphere) {
        const Shape& ball = a.sphere ? a : b;
        const Shape& box = a.sphere ? b : a;
        return (box.bounds.closestPoint(ball.center) - ball.center).sqrMagnitude() <=
               ball.radius * ball.radius;
    }
    return true;
}

}  // namespace engine

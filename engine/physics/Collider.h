#pragma once
// Base of the box and sphere colliders. A collider takes part in the physics step while it is
// enabled and its object is active in the hierarchy; disabling it or its object drops its
// contacts without exit callbacks, so touching again raises enter again. Overlap tests count
// touching as intersecting. Contacts are delivered to every behaviour of the collider's object
// and of its attached body's object, disabled behaviours included: a disabled behaviour still
// hears its contacts.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports overlaps (onTriggerEnter/Exit) and never collides; false by default.
    bool isTrigger() const { return m_isTrigger; }
    void setIsTrigger(bool trigger) { m_isTrigger = trigger; }
    // Centre of the shape in the object's local space; zero by default.
    Vector3 center() const { return m_center; }
    void setCenter(Vector3 c) { m_center = c; }
    // World axis-aligned bounds through the transform's position, rotation and scale.
    virtual Bounds bounds() const = 0;
    // The body on this object or its nearest ancestor, or empty (a static collider).
    Ref<Rigidbody> attachedRigidbody() const;
    // True when the two shapes overlap or touch (boxes are taken by their world bounds).
    bool intersects(const Collider& other) const;

    // The world shape at this moment: bounds, and centre and radius for a sphere.
    struct Shape {
        Bounds bounds;
        bool sphere = false;
        Vector3 center;
        float radius = 0.0f;
    };
    Shape worldShape() const;
    // The overlap test of intersects on shapes taken before.
    static bool overlap(const Shape& a, const Shape& b);

    // Engine side: order of creation, the identity of contact pairs.
    uint64_t sequence() const { return m_sequence; }
    // True while it takes part in the physics step.
    bool isSimulated() const { return m_simulated; }
    void onEnable() override;
    void onDisable() override;

protected:
    Collider();
    // World centre and radius when the shape is a sphere; false for boxes.
    virtual bool worldSphere(Vector3& center, float& radius) const {
        (void)center;
        (void)radius;
        return false;
    }

private:
    bool m_isTrigger = false;
    bool m_simulated = false;
    Vector3 m_center;
    uint64_t m_sequence;
};

}  // namespace engine

#pragma once
// Position, rotation and scale of a scene object, local to its parent, and the object's place in
// the hierarchy (parent, children, sibling index). Euler angles are degrees, applied z, then x,
// then y, read back in 0..360.
//
// Extension point: RectTransform (UI) derives from Transform; create an object that carries one
// with World::createObject<RectTransform>(name, parent). onHierarchyChanged() tells a subclass
// that its parent changed.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vector3 p);
    Quaternion localRotation() const { return m_localRotation; }
    void setLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }
    Vector3 localScale() const { return m_localScale; }
    void setLocalScale(Vector3 s);

    // World-space position.
    Vector3 position() const;
    void setPosition(Vector3 p);
    // World-space rotation.
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    // World scale, ignoring rotation between levels.
    Vector3 lossyScale() const;

    // World-space axes of this transform.
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    // The parent's transform, empty at a root.
    Ref<Transform> parent() const;
    // Reparents (nullptr: to the roots). worldPositionStays keeps the world placement, else
    // the local values. Making an object its own descendant is refused with an error.
    void setParent(Transform* parent, bool worldPositionStays = true);
    void setParent(Ref<Transform> parent, bool worldPositionStays = true) {
        setParent(parent.get(), worldPositionStays);
    }
    Ref<Transform> root() const;
    int32_t childCount() const;
    // Child i in order; out of range logs an error and gives empty.
    Ref<Transform> getChild(int32_t index) const;
    // Descendant by name or "a/b/c" path of names; empty when missing.
    Ref<Transform> find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    int32_t siblingIndex() const;
    void setSiblingIndex(int32_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Moves every child to the roots, keeping their world placement.
    void detachChildren();

    // Moves by a vector in world space or in this transform's own axes.
    void translate(Vector3 delta, Space relativeTo = Space::Self);
    // Rotates by Euler angles in degrees, around world axes or this transform's own axes.
    void rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);
    // Turns forward towards a world point, with up as close to worldUp as possible.
    void lookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void lookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        lookAt(target.position(), worldUp);
    }

    // Local point to world point (scale, rotation, position of every level).
    Vector3 transformPoint(Vector3 localPoint) const;
    // World point to local point; a zero scale component gives 0 on that axis.
    Vector3 inverseTransformPoint(Vector3 worldPoint) const;
    // Local direction to world direction (rotation only).
    Vector3 transformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 inverseTransformDirection(Vector3 worldDirection) const {
        return Quaternion::inverse(rotation()) * worldDirection;
    }
    // Local vector to world vector (rotation and scale).
    Vector3 transformVector(Vector3 localVector) const;

protected:
    // Called after the parent changed (RectTransform recomputes its rectangle).
    virtual void onHierarchyChanged() {}

private:
    friend class World;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
};

}  // namespace engine

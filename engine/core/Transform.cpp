/*
 * Keeps position, rotation and scale relative to the parent and works out world values on demand
 * by recursing up to the root. No world value is cached, so a change to an ancestor shows in the
 * next read of its descendants. World setters convert through the parent and store local values.
 * The hierarchy itself lives in SceneObject and World, which the parent and sibling methods go
 * through.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// An axis scaled to zero gives 0 instead of infinity or NaN, so inverse conversions stay defined,
// though the original coordinate on that axis is lost.
float safeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
Vector3 divide(Vector3 a, Vector3 b) {
    return {safeDivide(a.x, b.x), safeDivide(a.y, b.y), safeDivide(a.z, b.z)};
}
// Null at a root, which is what ends the recursions below.
const Transform* parentOf(const Transform& t) {
    SceneObject* p = t.sceneObject().parent();
    return p ? &p->transform() : nullptr;
}
}  // namespace

void Transform::setLocalPosition(Vector3 p) { m_localPosition = p; }
void Transform::setLocalRotation(Quaternion q) { m_localRotation = q.normalized(); }
void Transform::setLocalScale(Vector3 s) { m_localScale = s; }

Vector3 Transform::position() const {
    const Transform* p = parentOf(*this);
    return p ? p->transformPoint(m_localPosition) : m_localPosition;
}

// Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local (2, 0,
// 0).
void Transform::setPosition(Vector3 world) {
    const Transform* p = parentOf(*this);
    m_localPosition = p ? p->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parentOf(*this);
    return p ? p->rotation() * m_localRotation : m_localRotation;
}

// World rotation is parent times local, so the parent's inverse must stand on the left.
void Transform::setRotation(Quaternion q) {
    const Transform* p = parentOf(*this);
    m_localRotation = (p ? Quaternion::inverse(p->rotation()) * q : q).normalized();
}

// Multiplies the scales axis by axis and ignores rotations, so under a rotated parent with uneven
// scale the result is only approximate.
Vector3 Transform::lossyScale() const {
    const Transform* p = parentOf(*this);
    return p ? Vector3::scale(p->lossyScale(), m_localScale) : m_localScale;
}

// Scales, rotates and then moves the point into the parent's space, where the parent repeats this
// with its own values.
Vector3 Transform::transformPoint(Vector3 localPoint) const {
    Vector3 v = m_localRotation * Vector3::scale(m_localScale, localPoint) + m_localPosition;
    const Transform* p = parentOf(*this);
    return p ? p->transformPoint(v) : v;
}

// Undoes transformPoint in reverse: the ancestors first, then this object's offset, rotation and
// scale.
Vector3 Transform::inverseTransformPoint(Vector3 worldPoint) const {
    const Transform* p = parentOf(*this);
    Vector3 q = p ? p->inverseTransformPoint(worldPoint) : worldPoint;
    return divide(Quaternion::inverse(m_localRotation) * (q - m_localPosition), m_localScale);
}

// Like transformPoint but without the offsets, so positions have no effect while scale still does.
Vector3 Transform::transformVector(Vector3 localVector) const {
    Vector3 v = m_localRotation * Vector3::scale(m_localScale, localVector);
    const Transform* p = parentOf(*this);
    return p ? p->transformVector(v) : v;
}

Ref<Transform> Transform::parent() const {
    SceneObject* p = sceneObject().parent();
    return p ? Ref<Transform>(&p->transform()) : Ref<Transform>();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    SceneObject& me = sceneObject();
    SceneObject* newParent = parent ? &parent->sceneObject() : nullptr;
    if (newParent == me.parent()) return;
    // A cycle would make every walk up the parents endless. The test also catches the object
    // itself, since isChildOf starts there.
    if (parent && parent->isChildOf(*this)) {
        Log::error("Cannot make '" + me.name() + "' a child of itself or of one of its descendants");
        return;
    }
    // Read before the move, because these values depend on the old chain of parents.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    World::reparent(me, newParent);
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // World scale 6 under a parent of lossy scale 2 becomes local 3. When worldPositionStays
        // is false the local values are kept, so the object takes up the same offset under its new
        // parent.
        m_localScale = parent ? divide(worldScale, parent->lossyScale()) : worldScale;
    }
    onHierarchyChanged();
}

Ref<Transform> Transform::root() const { return Ref<Transform>(&sceneObject().root().transform()); }

int32_t Transform::childCount() const { return static_cast<int32_t>(sceneObject().children().size()); }

Ref<Transform> Transform::getChild(int32_t index) const {
    const auto& children = sceneObject().children();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) {
        Log::error("Transform child out of bounds: " + std::to_string(index) + " of " +
                   std::to_string(children.size()));
        return {};
    }
    return Ref<Transform>(&children[static_cast<size_t>(index)]->transform());
}

Ref<Transform> Transform::find(std::string_view path) const {
    Ref<SceneObject> o = sceneObject().find(path);
    return o ? Ref<Transform>(&o->transform()) : Ref<Transform>();
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const SceneObject* o = &sceneObject(); o; o = o->parent())
        if (&o->transform() == &ancestor) return true;
    return false;
}

int32_t Transform::siblingIndex() const {
    const auto& siblings = World::siblingsOf(sceneObject());
    auto it = std::find(siblings.begin(), siblings.end(), &sceneObject());
    return static_cast<int32_t>(it - siblings.begin());
}

// The index is the final place, counted with the object already taken out: in A, B, C, moving A to
// 1 gives B, A, C. Values out of range go to the nearest end.
void Transform::setSiblingIndex(int32_t index) {
    auto& siblings = World::siblingsOf(sceneObject());
    auto it = std::find(siblings.begin(), siblings.end(), &sceneObject());
    if (it == siblings.end()) return;
    siblings.erase(it);
    size_t at = static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), &sceneObject());
}

void Transform::setAsLastSibling() {
    // This size still counts the object itself, so it is one too high after the removal and the
    // clamp brings it to the end.
    setSiblingIndex(static_cast<int32_t>(World::siblingsOf(sceneObject()).size()));
}

void Transform::detachChildren() {
    // A copy, because each setParent call can change the list being walked.
    std::vector<SceneObject*> children = sceneObject().children();
    for (SceneObject* c : children) c->transform().setParent(nullptr, true);
}

void Transform::translate(Vector3 delta, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world axes.
void Transform::rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion q = Quaternion::euler(eulerDegrees);
    if (relativeTo == Space::Self)
        setLocalRotation(m_localRotation * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    Quaternion q = Quaternion::angleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self)
        setLocalRotation(m_localRotation * q);
    else
        setRotation(q * rotation());
}

void Transform::lookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 direction = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(direction, worldUp));
}

}  // namespace engine

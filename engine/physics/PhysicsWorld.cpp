#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ContactTracker.h"
#include "engine/core/PhaseBinding.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

struct State {
    Vector3 gravity = kDefaultGravity;
    bool depenetration = false;
    bool stepping = false;
    std::vector<ObjectId> bodies;                          // creation order
    std::vector<ObjectId> joints;                          // creation order
    std::vector<std::pair<uint64_t, ObjectId>> colliders;  // simulated, by sequence
    ContactTracker tracker;
    std::vector<Collider*> simulated;  // one step's colliders (kept: a steady step allocates nothing)
    PhaseBinding binding{{FrameSchedule::kPhysicsStep, [](const FrameContext& frame) { PhysicsWorld::step(frame.deltaTime); }}};
};

// Never destroyed: components may be destroyed by other statics' destructors at exit.
State& state() {
    static State* s = new State();
    return *s;
}

template <class T>
T* resolveAs(ObjectId id) {
    return static_cast<T*>(Object::resolve(id));
}

// Every behaviour of the collider's object and of its attached body's object, if that differs.
std::vector<Ref<Behaviour>> receiversOf(Collider& c) {
    std::vector<Ref<Behaviour>> out = c.getComponents<Behaviour>();
    if (Rigidbody* body = c.attachedRigidbody().get(); body && &body->sceneObject() != &c.sceneObject())
        for (auto& r : body->getComponents<Behaviour>()) out.push_back(r);
    return out;
}

// Calls f(receiver, other) for each receiver of self, while both colliders live and the
// receiver's object is still active (a callback may change either).
template <class F>
void deliver(const Ref<Collider>& self, const Ref<Collider>& other, F&& f) {
    Collider* c = self.get();
    if (!c) return;
    for (Ref<Behaviour>& r : receiversOf(*c)) {
        Behaviour* receiver = r.get();
        Collider* o = other.get();
        if (!o || !self) return;
        if (!receiver || !receiver->sceneObject().activeInHierarchy()) continue;
        guarded([&] { f(*receiver, *o); });
    }
}

Collision collisionWith(Collider& other, Vector3 normal) {
    Collision c;
    c.collider = Ref<Collider>(&other);
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = Ref<SceneObject>(&other.sceneObject());
    c.layer = other.sceneObject().layer();
    c.normal = normal;
    return c;
}

void dispatch(const ContactTracker::Contact& contact, bool enter) {
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    // A contact whose collider left the simulation during earlier callbacks is dropped.
    if (!a || !b || !a->isSimulated() || !b->isSimulated()) return;
    if (contact.kind == ContactTracker::Kind::Trigger) {
        auto call = [enter](Behaviour& r, Collider& other) {
            if (enter)
                r.onTriggerEnter(other);
            else
                r.onTriggerExit(other);
        };
        deliver(contact.a, contact.b, call);
        deliver(contact.b, contact.a, call);
        return;
    }
    // The normal points from the static side towards the body.
    const Vector3 toA = contact.aIsBody ? contact.normal : -contact.normal;
    auto side = [enter](Vector3 normal) {
        return [enter, normal](Behaviour& r, Collider& other) {
            const Collision c = collisionWith(other, normal);
            if (enter)
                r.onCollisionEnter(c);
            else
                r.onCollisionExit(c);
        };
    };
    deliver(contact.a, contact.b, side(toA));
    deliver(contact.b, contact.a, side(-toA));
}

}  // namespace

void PhysicsWorld::bind() { state().binding.ensure(); }

void PhysicsWorld::addBody(Rigidbody& body) { state().bodies.push_back(body.objectId()); }

void PhysicsWorld::removeBody(Rigidbody& body) { std::erase(state().bodies, body.objectId()); }

void PhysicsWorld::addJoint(ConfigurableJoint& joint) { state().joints.push_back(joint.objectId()); }

void PhysicsWorld::removeJoint(ConfigurableJoint& joint) { std::erase(state().joints, joint.objectId()); }

void PhysicsWorld::addCollider(Collider& collider) {
    auto& list = state().colliders;
    const std::pair<uint64_t, ObjectId> entry{collider.sequence(), collider.objectId()};
    auto at = std::lower_bound(list.begin(), list.end(), entry,
                               [](const auto& x, const auto& y) { return x.first < y.first; });
    if (at != list.end() && at->first == entry.first) return;
    list.insert(at, entry);
    bind();
}

void PhysicsWorld::removeCollider(Collider& collider) {
    State& s = state();
    std::erase_if(s.colliders, [&](const auto& e) { return e.first == collider.sequence(); });
    s.tracker.drop(collider.sequence());
}

Vector3 PhysicsWorld::gravity() { return state().gravity; }
void PhysicsWorld::setGravity(Vector3 g) { state().gravity = g; }
bool PhysicsWorld::depenetration() { return state().depenetration; }
void PhysicsWorld::setDepenetration(bool on) { state().depenetration = on; }

void PhysicsWorld::step(float dt) {
    if (!(dt > 0.0f)) return;
    State& s = state();
    if (s.stepping) {
        Log::error("A physics step was asked for from inside a physics step; ignored");
        return;
    }
    s.stepping = true;
    struct Done {
        State& s;
        ~Done() { s.stepping = false; }
    } done{s};

    // 1. Bodies integrate. No game code runs until the callbacks, so the lists stay as they are.
    for (ObjectId id : s.bodies)
        if (Rigidbody* b = resolveAs<Rigidbody>(id); b && b->sceneObject().activeInHierarchy())
            b->integrate(dt, s.gravity);

    // 2. Joints project their bodies back inside their limits.
    for (ObjectId id : s.joints)
        if (ConfigurableJoint* j = resolveAs<ConfigurableJoint>(id);
            j && j->sceneObject().activeInHierarchy())
            j->project();

    // 3. Depenetration and overlaps over the simulated colliders.
    std::vector<Collider*>& colliders = s.simulated;
    colliders.clear();
    for (const auto& [sequence, id] : s.colliders)
        if (Collider* c = resolveAs<Collider>(id); c && c->isSimulated()) colliders.push_back(c);
    // Callbacks may drop pairs (a collider switched off) but never step again: the events stay.
    const ContactTracker::Events& events = s.tracker.update(colliders, s.depenetration);

    // 4. Exits, then enters, in pair order.
    for (const auto& c : events.exits) dispatch(c, false);
    for (const auto& c : events.enters) dispatch(c, true);
}

void PhysicsWorld::reset() {
    State& s = state();
    s.gravity = kDefaultGravity;
    s.depenetration = false;
    s.tracker.clear();
}

}  // namespace engine

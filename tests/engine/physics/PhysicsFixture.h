#pragma once
// Shared by the physics tests and the benchmark: a fixture with default physics settings, a
// behaviour that records its contacts as "label.event:otherTag" (collisions add ":layer"), and
// small builders of bodies and colliders.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace physics_test {

class ContactProbe : public engine::Behaviour {
public:
    ContactProbe(std::vector<std::string>& trace, std::string label)
        : m_trace(&trace), m_label(std::move(label)) {}
    void onTriggerEnter(engine::Collider& other) override { record("triggerEnter:" + other.tag()); }
    void onTriggerExit(engine::Collider& other) override { record("triggerExit:" + other.tag()); }
    void onCollisionEnter(const engine::Collision& c) override {
        record("collisionEnter:" + c.gameObject->tag() + ":" + std::to_string(c.layer));
        lastNormal = c.normal;
    }
    void onCollisionExit(const engine::Collision& c) override {
        record("collisionExit:" + c.gameObject->tag() + ":" + std::to_string(c.layer));
    }
    // The phase each callback ran in, to check that contacts come from the fixed step.
    std::vector<engine::Phase> phases;
    engine::Vector3 lastNormal;

private:
    void record(const std::string& what) {
        m_trace->push_back(m_label + "." + what);
        if (engine::Player* p = engine::Player::current()) phases.push_back(p->currentPhase());
    }
    std::vector<std::string>* m_trace;
    std::string m_label;
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics::reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Physics::reset();
    }
    // A tagged root object at a position.
    engine::Ref<engine::SceneObject> placed(const std::string& name, engine::Vector3 at,
                                            const std::string& tag = "") {
        auto o = makeObject(name);
        o->transform().setPosition(at);
        if (!tag.empty()) o->setTag(tag);
        return o;
    }
    engine::Ref<engine::BoxCollider> box(engine::Ref<engine::SceneObject> o, engine::Vector3 size,
                                         bool trigger = false) {
        auto c = o->addComponent<engine::BoxCollider>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        return c;
    }
    engine::Ref<engine::SphereCollider> sphere(engine::Ref<engine::SceneObject> o, float radius,
                                               bool trigger = false) {
        auto c = o->addComponent<engine::SphereCollider>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        return c;
    }
    // n physics steps of dt seconds, without running frames.
    static void simulate(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine::Physics::simulate(dt);
    }
};

}  // namespace physics_test

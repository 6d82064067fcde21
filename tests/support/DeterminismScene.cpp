/*
 * Builds a scene in the engine world, steps it with scripted input and boils the end state down to
 * one 64-bit number. The constructor hands one shared tally to the behaviours and to the tween and
 * animation lambdas; they raise its counters and append event lines while frames run, and hash()
 * mixes it in after the time, counts and root objects. A session goes reset, player, input source,
 * scene, run, hash, reset, in that order, because the scene binds to the current player. Two
 * hashes compare only for equal seed and frame count.
 */
#include "tests/support/DeterminismScene.h"

#include <bit>
#include <deque>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace testing_support {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

using TallyPtr = std::shared_ptr<DeterminismTally>;

// The frame number goes in front, as in "12 zone.triggerEnter:crateA", so an event that slips by
// one frame changes the hash even when every counter stays the same.
void note(DeterminismTally& tally, const std::string& what) {
    tally.events.push_back(std::to_string(engine::Time::frameCount()) + " " + what);
}

// Counts and logs the contacts of its object.
class ContactTally : public engine::Behaviour {
public:
    ContactTally(TallyPtr tally, std::string label) : m_tally(std::move(tally)), m_label(std::move(label)) {}
    void onTriggerEnter(engine::Collider& other) override {
        ++m_tally->triggerEnters;
        note(*m_tally, m_label + ".triggerEnter:" + other.name());
    }
    void onTriggerExit(engine::Collider& other) override {
        ++m_tally->triggerExits;
        note(*m_tally, m_label + ".triggerExit:" + other.name());
    }
    void onCollisionEnter(const engine::Collision& c) override {
        ++m_tally->collisionEnters;
        // Kept apart from the count, so a contact reported with another layer shows even when the
        // number of contacts is unchanged.
        m_tally->collisionLayerSum += c.layer;
        note(*m_tally, m_label + ".collisionEnter:" + c.gameObject->name());
    }
    void onCollisionExit(const engine::Collision& c) override {
        ++m_tally->collisionExits;
        note(*m_tally, m_label + ".collisionExit:" + c.gameObject->name());
    }

private:
    // Shared with the scene, so it stays valid whichever of the two goes first.
    TallyPtr m_tally;
    std::string m_label;
};

// A falling body with its collider and contact tally.
Ref<SceneObject> makeBody(const TallyPtr& tally, const std::string& name, Vector3 at, bool sphere, float size,
                          float drag) {
    auto o = engine::World::createObject(name);
    o->transform().setPosition(at);
    auto body = o->addComponent<engine::Rigidbody>();
    body->setDepenetration(true);
    body->setDrag(drag);
    // size is a radius for a ball but an edge length for a crate: 0.4 makes a ball 0.8 wide.
    if (sphere)
        o->addComponent<engine::SphereCollider>()->setRadius(size);
    else
        o->addComponent<engine::BoxCollider>()->setSize({size, size, size});
    o->addComponent<ContactTally>(tally, name);
    return o;
}

// Every 6 frames drops a ball at a random place above the zone; keeps the 16 newest.
class Spawner : public engine::Behaviour {
public:
    explicit Spawner(TallyPtr tally) : m_tally(std::move(tally)) {}
    void onStart() override { startRoutine(coSpawn()); }

private:
    // Has no exit of its own: it runs until the engine drops the routine.
    engine::Routine coSpawn() {
        for (;;) {
            for (int i = 0; i < 6; ++i) co_await engine::nextFrame();
            // Separate statements fix the order of the draws. Inside one argument list the
            // compiler could choose it, and the same seed could give other drops.
            const float x = engine::Random::range(-4.0f, 4.0f);
            const float y = engine::Random::range(4.5f, 6.5f);
            const float radius = engine::Random::range(0.2f, 0.45f);
            // The number is never reused, so "drop0" in the log means one body even after it is
            // destroyed.
            const std::string name = "drop" + std::to_string(m_tally->spawned++);
            m_drops.push_back(makeBody(m_tally, name, {x, y, 0.0f}, true, radius, 0.3f));
            // The 17th drop makes the queue one too long, so drop0 goes and 16 stay. At one drop
            // per six frames this bounds the physics load of a long session.
            if (m_drops.size() > 16) {
                engine::World::destroy(m_drops.front());
                m_drops.pop_front();
            }
        }
    }

    TallyPtr m_tally;
    std::deque<Ref<SceneObject>> m_drops;
};

// Space kicks every dynamic body upwards, leaning left and right in turn; a click makes the fish
// turn, then swim on.
class Director : public engine::Behaviour {
public:
    Director(TallyPtr tally, Ref<engine::SkeletonAnimation> fish) : m_tally(std::move(tally)), m_fish(fish) {}
    void onUpdate() override {
        if (engine::Input::getKeyDown(engine::KeyCode::Space)) {
            // The count before the increment picks the side: kick 0 leans by +0.5, kick 1 by -0.5.
            const float lean = m_tally->kicks++ % 2 == 0 ? 0.5f : -0.5f;
            note(*m_tally, "director.kick");
            // The bob has a Rigidbody as well, so a kick also disturbs the pendulum.
            for (auto& body : engine::World::findObjectsOfType<engine::Rigidbody>())
                body->addForce({lean, 6.0f, 0.0f}, engine::ForceMode::Impulse);
        }
        if (engine::Input::getMouseButtonDown(0)) {
            ++m_tally->clicks;
            note(*m_tally, "director.click");
            m_fish->setAnimation("turn", false);
            m_fish->addAnimation("swim", true, 0.1f);
        }
    }

private:
    TallyPtr m_tally;
    Ref<engine::SkeletonAnimation> m_fish;
};

std::shared_ptr<engine::SkeletonData> fishData() {
    auto d = std::make_shared<engine::SkeletonData>("fish");
    d->addBone("body", "", {0.0f, 0.0f, 0.0f});
    d->addBone("tail", "body", {-0.6f, 0.0f, 0.0f});
    // Event times lie inside their animation's length: 0.15 and 0.5 within 0.7, and 0.2 within 0.4
    // for the turn.
    d->addAnimation("swim", 0.7f,
                    {engine::SkeletonEvent{"kick", 0.15f}, engine::SkeletonEvent{"glide", 0.5f}});
    d->addAnimation("turn", 0.4f, {engine::SkeletonEvent{"flip", 0.2f}});
    return d;
}

}  // namespace

// ---- Fnv1a ----

void Fnv1a::addBytes(const void* data, std::size_t size) {
    // Read as unsigned, since a negative char would be sign-extended and flip the upper bits of
    // the hash as well.
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // XOR before multiply is what makes this FNV-1a; swapping the two gives FNV-1 and other
        // values. The product wraps modulo 2^64, as unsigned arithmetic guarantees.
        m_hash ^= p[i];
        m_hash *= 1099511628211ull;
    }
}

// No rounding or tolerance: even 0.0 and -0.0, which compare equal, hash differently.
void Fnv1a::addFloat(float v) { addU32(std::bit_cast<uint32_t>(v)); }
void Fnv1a::addDouble(double v) { addU64(std::bit_cast<uint64_t>(v)); }

void Fnv1a::addString(const std::string& s) {
    // An empty string still adds its eight length bytes, so it differs from no string at all.
    addU64(s.size());
    addBytes(s.data(), s.size());
}

// ---- DeterminismScene ----

DeterminismScene::DeterminismScene(engine::ScriptedInput& input)
    : m_input(&input), m_tally(std::make_shared<DeterminismTally>()) {
    // Has to come before nameToLayer below, which looks the layer up by this name.
    engine::LayerMask::setLayerName(8, "3DGroundObject");

    auto ground = engine::World::createObject("ground");
    ground->setLayer(engine::LayerMask::nameToLayer("3DGroundObject"));
    // A box 1 high centred at -0.5 puts the top face at y = 0. Without a Rigidbody the ground is
    // not among the bodies a kick pushes.
    ground->transform().setPosition({0.0f, -0.5f, 0.0f});
    ground->addComponent<engine::BoxCollider>()->setSize({24.0f, 1.0f, 4.0f});
    ground->addComponent<ContactTally>(m_tally, "ground");

    // Bodies cross it on their way down and again when kicked.
    auto zone = engine::World::createObject("zone");
    // The box spans y 2.5 to 3.5. A drop starts at 4.5 or higher with a radius of at most 0.45, so
    // its underside is at 4.05 or above and it begins outside the zone.
    zone->transform().setPosition({0.0f, 3.0f, 0.0f});
    auto zoneBox = zone->addComponent<engine::BoxCollider>();
    zoneBox->setSize({10.0f, 1.0f, 4.0f});
    zoneBox->setIsTrigger(true);
    zone->addComponent<ContactTally>(m_tally, "zone");

    // Each body varies the physics: no drag for crateA, spin for ballA, frozen rotation for
    // crateB, sideways speed for ballB.
    makeBody(m_tally, "crateA", {-3.0f, 5.0f, 0.0f}, false, 0.8f, 0.0f);
    auto ball = makeBody(m_tally, "ballA", {-1.0f, 6.0f, 0.0f}, true, 0.4f, 0.2f);
    ball->getComponent<engine::Rigidbody>()->setAngularVelocity({0.0f, 0.0f, 3.0f});
    auto crate = makeBody(m_tally, "crateB", {1.0f, 7.0f, 0.0f}, false, 0.6f, 0.5f);
    crate->getComponent<engine::Rigidbody>()->setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto ballB = makeBody(m_tally, "ballB", {3.0f, 8.0f, 0.0f}, true, 0.3f, 0.1f);
    ballB->getComponent<engine::Rigidbody>()->setVelocity({-0.5f, 0.0f, 0.0f});

    // A bob swinging on a 2-unit limit around a fixed world point, level in z.
    auto bob = engine::World::createObject("bob");
    // Starts level with the anchor and 8 - 6 = 2 units beside it, already at the limit, so there
    // is no slack to take up before it swings.
    bob->transform().setPosition({8.0f, 5.0f, 0.0f});
    bob->addComponent<engine::Rigidbody>();
    auto joint = bob->addComponent<engine::ConfigurableJoint>();
    joint->setConnectedAnchor({6.0f, 5.0f, 0.0f});
    joint->setLinearLimit(engine::SoftJointLimit{2.0f, 0.0f, 0.0f});
    joint->setZMotion(engine::ConfigurableJointMotion::Locked);

    auto buoy = engine::World::createObject("buoy");
    buoy->transform().setPosition({-7.0f, 2.0f, 0.0f});
    // The lambdas capture this pointer by value and not the scene, so they stay valid for as long
    // as the engine keeps them.
    auto tally = m_tally;
    // A leg of 1.25 s is 75 frames, so a session of 600 frames spans eight legs.
    engine::TransformTweens::localMove(buoy->transform(), {-7.0f, 4.0f, 0.0f}, 1.25f)
        .setEase(engine::Ease::InOutSine)
        .setLoops(-1, engine::LoopType::Yoyo)
        .onStepComplete([tally] {
            ++tally->tweenCycles;
            note(*tally, "buoy.cycle");
        });

    auto fishObject = engine::World::createObject("fish");
    fishObject->transform().setPosition({0.0f, -3.0f, 0.0f});
    auto fish = fishObject->addComponent<engine::SkeletonAnimation>();
    fish->setSkeletonData(fishData());
    fish->addEventListener([tally](engine::TrackEntry& e, const engine::SkeletonEvent& ev) {
        ++tally->animationEvents;
        note(*tally, "fish." + e.animationName() + "." + ev.name);
    });
    fish->addCompleteListener([tally](engine::TrackEntry& e) {
        ++tally->animationCompletions;
        note(*tally, "fish.complete:" + e.animationName());
    });
    fish->addStartListener(
        [tally](engine::TrackEntry& e) { note(*tally, "fish.start:" + e.animationName()); });
    // Set once the listeners are in place, so that they can hear this first start.
    fish->setAnimation("swim", true);

    auto director = engine::World::createObject("director");
    director->addComponent<Spawner>(m_tally);
    director->addComponent<Director>(m_tally, fish);
}

void DeterminismScene::scriptInput(int32_t frame) {
    // Taps fall on frames 20, 70, 120 and so on, clicks on 45, 165, 285: 12 and 5 in 600 frames.
    // Tap frames end in 0 and click frames in 5, so the two never meet.
    if (frame % 50 == 20) m_input->tap(engine::KeyCode::Space);
    if (frame % 120 == 45) m_input->click({40.0f + static_cast<float>(frame), 300.0f});
}

void DeterminismScene::run(engine::Player& player, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        // m_frame carries on between calls, so two runs of 300 frames get the same script as one
        // of 600.
        scriptInput(m_frame++);
        player.step(kFrameTime);
    }
}

// The order of the values is part of the result: adding, removing or moving one changes the hash
// for the same state.
uint64_t DeterminismScene::hash() const {
    Fnv1a h;
    h.addI64(engine::Time::frameCount());
    h.addDouble(engine::Time::time());
    h.addDouble(engine::Time::fixedTime());
    h.addU64(engine::World::objectCount());
    h.addU64(engine::Tweens::activeCount());
    h.addU64(engine::RoutineScheduler::runningCount());
    const engine::Vector2 mouse = engine::Input::mousePosition();
    h.addFloat(mouse.x);
    h.addFloat(mouse.y);

    // Follows the world's own order of roots, so a change in that order shows too. Children are
    // not walked.
    for (const SceneObject* o : engine::World::roots()) {
        h.addString(o->name());
        h.addU32(static_cast<uint32_t>(o->layer()));
        const engine::Transform& t = o->transform();
        const Vector3 p = t.position();
        const engine::Quaternion q = t.rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h.addFloat(f);
        if (auto body = o->getComponent<engine::Rigidbody>()) {
            const Vector3 v = body->velocity();
            const Vector3 w = body->angularVelocity();
            for (float f : {v.x, v.y, v.z, w.x, w.y, w.z}) h.addFloat(f);
        }
        if (auto anim = o->getComponent<engine::SkeletonAnimation>()) {
            h.addString(anim->currentAnimationName());
            // Without a current entry only the name goes in.
            if (const auto& entry = anim->current()) h.addDouble(entry->trackTime());
        }
    }

    const DeterminismTally& s = *m_tally;
    // The list needs a single element type, hence the widening of the 32-bit counters;
    // collisionLayerSum is 64-bit already.
    for (int64_t n : {int64_t{s.triggerEnters}, int64_t{s.triggerExits}, int64_t{s.collisionEnters},
                      int64_t{s.collisionExits}, int64_t{s.spawned}, int64_t{s.kicks}, int64_t{s.clicks},
                      int64_t{s.tweenCycles}, int64_t{s.animationEvents}, int64_t{s.animationCompletions},
                      s.collisionLayerSum})
        h.addI64(n);
    h.addU64(s.events.size());
    for (const std::string& e : s.events) h.addString(e);
    return h.value();
}

uint64_t runDeterminismSession(int32_t frames, uint32_t seed, DeterminismTally* tallyOut) {
    resetEngine(seed);
    uint64_t hash = 0;
    {
        engine::Player player;
        player.setFrameTime(DeterminismScene::kFrameTime);
        auto input = std::make_shared<engine::ScriptedInput>();
        engine::Input::setSource(input);
        DeterminismScene scene(*input);
        scene.run(player, frames);
        // Hash and tally are taken before the reset below, which destroys the objects that hash()
        // reads.
        hash = scene.hash();
        // Copied, because the scene's own tally does not outlive this block. Null means the caller
        // wants the hash alone.
        if (tallyOut) *tallyOut = scene.tally();
        // Objects and routines go while their player still lives, as between tests.
        resetEngine(seed);
    }
    return hash;
}

}  // namespace testing_support

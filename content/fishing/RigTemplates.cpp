/*
 * Assembles the object trees of the fishing rig (angler models, boat models, hook, line, play
 * camera and the fishing root) and registers a builder for each tree that is asked for by path.
 * registerRigTemplates is the way in: it adds the shaders, names the ground layer and then hands
 * the builders over. buildFishing calls buildRig, which calls buildHook and buildLine. The crew
 * and boat models are templates of their own, so the rig comes with a seat and a hull but no model
 * on them. The builders join the parts by filling the components' reference fields, and the angler
 * models share one skeleton data object.
 */
#include "content/fishing/RigTemplates.h"

#include <array>
#include <string>

#include "content/ContentParts.h"
#include "content/TemplateRegistration.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Templates.h"
#include "game/fishing/camera/BoxBlur.h"
#include "game/fishing/camera/CameraController.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/rig/FishLine.h"
#include "game/fishing/rig/Boat.h"
#include "game/fishing/rig/BoatModel.h"
#include "game/fishing/rig/Crew.h"
#include "game/fishing/rig/Player.h"
#include "game/fishing/area/MoveEndAreaTrigger.h"
#include "game/fishing/area/PortAreaTrigger.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/CrewModel.h"
#include "game/fishing/rig/eCrewAni.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// One row per angler model. buildCrew cuts the first five characters off path to get the object's
// name, so a new row has to keep the "Crew/" prefix.
struct CrewLook {
    const char* path;
    Vector3 rodEnd;  // rod tip under the model's root; z 0 like the hook and the fish
};

// Each angler holds the rod a little differently; the tip stays in front of the bow.
constexpr std::array<CrewLook, 4> kCrews{{
    {"Crew/Crew01", {1.1f, 1.9f, 0.0f}},
    {"Crew/Crew02", {1.2f, 2.0f, 0.0f}},
    {"Crew/Crew03", {1.25f, 2.05f, 0.0f}},
    {"Crew/Crew04", {1.3f, 2.1f, 0.0f}},
}};

// One row per boat model. The path needs its five-character "Boat/" prefix for the same reason as
// in CrewLook.
struct BoatLook {
    const char* path;
    float halfLength;  // bow and stern splash points either side of the centre
};

// Only the splash points follow this table. The boat's trigger box in buildRig has a fixed length
// of 3.4, so a longer row here does not widen it.
constexpr std::array<BoatLook, 4> kBoats{{
    {"Boat/Boat01", 1.4f},
    {"Boat/Boat02", 1.6f},
    {"Boat/Boat03", 1.9f},
    {"Boat/Boat04", 2.2f},
}};

// "Crew/Crew01" gives an object named "Crew01"; a path shorter than five characters would make
// substr throw.
Ref<SceneObject> buildCrew(const CrewLook& look) {
    Ref<SceneObject> root = engine::World::createObject(std::string(look.path).substr(5));
    auto skeleton = root->addComponent<engine::SkeletonAnimation>();
    skeleton->setSkeletonData(anglerSkeleton());
    // This object is separate from the skeleton's "rodEnd" bone. Its place comes from the table
    // row, so changing the bones does not move it.
    Ref<SceneObject> rodEnd = engine::World::createObject("RodEnd", &root->transform());
    rodEnd->transform().setLocalPosition(look.rodEnd);
    auto body = rodEnd->addComponent<engine::Rigidbody>();
    // The tip rides with the angler: moved by its transform, never by forces.
    body->setIsKinematic(true);
    // With gravity off too, clearing the kinematic flag alone would not make the tip fall.
    body->setUseGravity(false);
    auto model = root->addComponent<CrewModel>();
    model->m_rodEndRigidbody = body;
    model->m_skeleton = skeleton;
    return root;
}

// For Boat02 the two dummies end up at x 1.6 and -1.6, both 0.05 above the model's origin. They
// are bare transforms that mark places; no particles are created here.
Ref<SceneObject> buildBoat(const BoatLook& look) {
    Ref<SceneObject> root = engine::World::createObject(std::string(look.path).substr(5));
    Ref<SceneObject> front = engine::World::createObject("ParticleFront", &root->transform());
    front->transform().setLocalPosition({look.halfLength, 0.05f, 0.0f});
    Ref<SceneObject> end = engine::World::createObject("ParticleEnd", &root->transform());
    end->transform().setLocalPosition({-look.halfLength, 0.05f, 0.0f});
    auto model = root->addComponent<BoatModel>();
    model->m_particleFrontDummy = Ref<engine::Transform>(&front->transform());
    model->m_particleEndDummy = Ref<engine::Transform>(&end->transform());
    return root;
}

// The position is in the parent's space and defaults to its origin. The parent is dereferenced, so
// it must not be empty.
Ref<SceneObject> child(const std::string& name, const Ref<SceneObject>& parent, Vector3 local = {}) {
    Ref<SceneObject> o = engine::World::createObject(name, &parent->transform());
    o->transform().setLocalPosition(local);
    return o;
}

// The system loops but emits nothing at a rate of 0, so it stays invisible until other code raises
// the rate or emits by hand.
Ref<engine::ParticleSystem> splash(const std::string& name, const Ref<SceneObject>& parent, Vector3 local) {
    auto particles = child(name, parent, local)->addComponent<engine::ParticleSystem>();
    particles->setLoop(true);
    particles->setStartLifetime(0.6f);
    particles->setEmissionRateOverTime(0.0f);
    return particles;
}

// The hook hangs from the rod tip on a joint; its pendulum point orients a caught fish.
Ref<FishHook> buildHook(const Ref<SceneObject>& rig) {
    // The hook is a sibling of the player under the rig, so moving the player's transform does not
    // drag it along directly.
    Ref<SceneObject> o = child("FishHook", rig, {1.2f, 0.9f, 0.0f});
    auto body = o->addComponent<engine::Rigidbody>();
    // Heavy enough that the cast's 5200 N wind-up push gives a kick of about 5 units a second in
    // one physics step, and the 300 N lift at the end of reeling a gentle 0.3.
    body->setMass(20.0f);
    body->setDrag(0.5f);
    // Freezing z keeps the hook in the plane of the rod tip and the fish. Freezing rotation keeps
    // the bait and the hang point straight below it while it swings.
    body->setConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotation);
    o->addComponent<engine::SphereCollider>()->setRadius(0.08f);
    // The rod tip belongs to a crew model that is built apart from the rig, so no connected body
    // can be set at this point.
    auto joint = o->addComponent<engine::ConfigurableJoint>();
    // The body's constraint already holds z, so the joint need not limit that axis as well.
    joint->setZMotion(engine::ConfigurableJointMotion::Free);

    auto hook = o->addComponent<FishHook>();
    hook->m_rigidbody = body;
    hook->m_configurableJoint = joint;
    hook->m_hook = Ref<engine::Transform>(&child("Hook", o)->transform());
    Ref<SceneObject> bait = child("Bait", o, {0.0f, -0.12f, 0.0f});
    hook->m_meshBait = bait->addComponent<engine::MeshRenderer>();
    // Every hook gets a material of its own. The shader name must match the one added in
    // registerRigShaders.
    hook->m_matBait = std::make_shared<engine::Material>("Tidewake/Bait");
    hook->m_matBait->setName("Bait");
    hook->m_meshBait->setSharedMaterial(hook->m_matBait);
    Ref<SceneObject> guard = child("BaitGuard", o);
    // Starts hidden; the hook's reference is the handle for showing it later.
    guard->setActive(false);
    hook->m_objBaitGuard = guard;
    hook->m_waterTrailParticle = splash("WaterTrail", o, {});
    hook->m_hookTrail = child("HookTrail", o)->addComponent<engine::TrailRenderer>();
    // Trail points last 0.35 seconds, so a hook moving at 10 units a second draws a trail about
    // 3.5 units long.
    hook->m_hookTrail->setTime(0.35f);
    hook->m_hookTrail->setWidth(0.05f);
    hook->m_hangedDummy = Ref<engine::Transform>(&child("HangedDummy", o, {0.0f, -0.15f, 0.0f})->transform());

    Ref<SceneObject> pendulum = child("HangedRotDummy", o, {0.0f, -0.6f, 0.0f});
    auto pendulumBody = pendulum->addComponent<engine::Rigidbody>();
    // At 0.05 against the hook's 20 the pendulum is 400 times lighter, so its swing barely pulls
    // on the hook.
    pendulumBody->setMass(0.05f);
    pendulumBody->setDrag(1.0f);
    auto pendulumJoint = pendulum->addComponent<engine::ConfigurableJoint>();
    pendulumJoint->setConnectedBody(body);
    // The limit equals the 0.6 offset at which the pendulum was placed, so it starts at the full
    // reach of its joint.
    pendulumJoint->setLinearLimit({0.6f, 0.0f, 0.0f});
    hook->m_hangedRotDummy = Ref<engine::Transform>(&pendulum->transform());
    return hook;
}

Ref<FishLine> buildLine(const Ref<SceneObject>& rig) {
    Ref<SceneObject> o = child("FishLine", rig);
    auto renderer = o->addComponent<engine::LineRenderer>();
    auto material = std::make_shared<engine::Material>("Tidewake/Line");
    material->setName("FishLine");
    renderer->setSharedMaterial(material);
    return o->addComponent<FishLine>();
}

}  // namespace

// Player is added once the boat, crew and camera dummy exist. The hook and line hang under the rig
// itself, beside the player.
Ref<SceneObject> buildRig() {
    Ref<SceneObject> rig = engine::World::createObject("PlayerRig");
    Ref<SceneObject> player = child("Player", rig);
    // Components that reference the player's parts are added after them (their wake asserts).
    Ref<SceneObject> boatObject = child("Boat", player);
    // The area triggers know the boat by its tag.
    boatObject->setTag("Boat");
    auto hull = boatObject->addComponent<engine::BoxCollider>();
    // The box reaches 1.7 to either side of the boat's centre. As a trigger it reports overlaps
    // and pushes nothing.
    hull->setSize({3.4f, 0.8f, 1.0f});
    hull->setIsTrigger(true);
    auto boat = boatObject->addComponent<Boat>();
    boat->m_boxcollider = hull;
    boat->m_splashParticle = splash("Splash", boatObject, {1.4f, 0.05f, 0.0f});
    boat->m_splash2Particle = splash("Splash2", boatObject, {0.0f, -0.1f, 0.0f});
    auto crew = child("Crew", player, {-0.3f, 0.6f, 0.0f})->addComponent<Crew>();
    // The same coordinates as the camera's start in buildPlayCamera, so both agree while the
    // player is at the origin. Change them together.
    Ref<SceneObject> cameraDummy = child("CameraDummy", player, {3.0f, -1.0f, -10.0f});
    auto rigPlayer = player->addComponent<Player>();
    rigPlayer->m_boat = boat;
    rigPlayer->m_crew = crew;
    rigPlayer->m_fishHook = buildHook(rig);
    rigPlayer->m_fishLine = buildLine(rig);
    rigPlayer->m_defaultCameraDummy = Ref<engine::Transform>(&cameraDummy->transform());
    return rig;
}

Ref<SceneObject> buildFishing() {
    Ref<SceneObject> root = engine::World::createObject("Fishing");
    Ref<SceneObject> rig = buildRig();
    rig->transform().setParent(&root->transform(), false);
    // The cast's flight ends at the water line's depth of a landed hook.
    Ref<SceneObject> start = child("CastingStartPointDummy", root, {1.0f, 1.0f, 0.0f});
    // From the start dummy this is 4 units out and 1.4 down. Both dummies are children of the
    // root, so they do not follow the boat by themselves.
    Ref<SceneObject> end = child("CastingEndPointDummy", root, {5.0f, -0.4f, 0.0f});
    Ref<SceneObject> moveEnd = child("MoveEndAreaTrigger", root, {40.0f, 0.0f, 0.0f});
    Ref<SceneObject> port = child("PortAreaTrigger", root, {-2.0f, 0.0f, 0.0f});
    auto portBox = port->addComponent<engine::BoxCollider>();
    // Centred on x -2, the box covers x from -6 to 2. A boat at x 0 spans -1.7 to 1.7 and so
    // starts inside the port.
    portBox->setSize({8.0f, 6.0f, 2.0f});
    portBox->setIsTrigger(true);
    auto portTrigger = port->addComponent<PortAreaTrigger>();
    portTrigger->m_boxCollider = portBox;
    auto manager = root->addComponent<FishingManager>();
    manager->m_player = rig->getComponentInChildren<Player>();
    manager->m_castingStartPointDummy = Ref<engine::Transform>(&start->transform());
    manager->m_castingEndPointDummy = Ref<engine::Transform>(&end->transform());
    manager->m_moveEndAreaTrigger = moveEnd->addComponent<MoveEndAreaTrigger>();
    manager->m_portAreaTrigger = portTrigger;
    return root;
}

Ref<SceneObject> buildPlayCamera() {
    Ref<SceneObject> o = engine::World::createObject("Main Camera");
    o->setTag("MainCamera");
    o->transform().setPosition({3.0f, -1.0f, -10.0f});
    auto camera = o->addComponent<engine::Camera>();
    camera->setOrthographicSize(6.5f);
    auto blur = o->addComponent<BoxBlur>();
    blur->BlurMaterial = std::make_shared<engine::Material>("Tidewake/BoxBlur");
    blur->BlurMaterial->setName("BoxBlur");
    blur->Iterations = 3;
    blur->DownRes = 2;
    // The blur starts switched off; the controller holds the reference to it.
    blur->setEnabled(false);
    auto controller = o->addComponent<CameraController>();
    controller->m_mainCamera = camera;
    controller->m_mainCameraBoxBlur = blur;
    // Must equal the size given to the camera above, or going back to the default would not
    // restore the opening view.
    controller->m_defaultCameraSize = 6.5f;
    controller->m_aquariumDefaultCameraSize = 4.2f;
    controller->m_maxCastingCameraSize = 9.5f;
    controller->m_reelingCameraSize = 4.2f;
    controller->m_castingReadyCameraSize = 4.5f;
    return o;
}

// Built on the first call and shared from then on; the data is const because every angler model
// uses the same object.
std::shared_ptr<const engine::SkeletonData> anglerSkeleton() {
    static const std::shared_ptr<const engine::SkeletonData> data = [] {
        auto d = std::make_shared<engine::SkeletonData>("Angler");
        d->addBone("body", "", {0.0f, 0.9f, 0.0f});
        d->addBone("arm", "body", {0.35f, 0.5f, 0.0f});
        d->addBone("rod", "arm", {0.2f, 0.1f, 0.0f});
        // The bone offsets add up to x 0.35 + 0.2 + 0.55 = 1.1 and y 0.9 + 0.5 + 0.1 + 0.4 = 1.9,
        // the rodEnd of Crew01 in kCrews.
        d->addBone("rodEnd", "rod", {0.55f, 0.4f, 0.0f});
        d->addAnimation(std::string(eCrewAni::Idle), 2.0f);
        // The event time has to stay within the clip's length; 0.45 of 0.9 is its midpoint.
        d->addAnimation(std::string(eCrewAni::Casting), kCastingDuration,
                        {{std::string(eCrewAniEvent::Casting), kCastingEventTime}});
        d->addAnimation(std::string(eCrewAni::Hook), 0.4f);
        d->addAnimation(std::string(eCrewAni::Reeling), 0.8f);
        return d;
    }();
    return data;
}

// The names here must match those passed to the Material constructors in buildHook, buildLine and
// buildPlayCamera.
void registerRigShaders() {
    engine::Shader::add("Tidewake/Bait", {{"_Color", engine::Color(1.0f, 1.0f, 1.0f)}});
    engine::Shader::add("Tidewake/Line", {{"_Color", engine::Color(1.0f, 1.0f, 1.0f)}});
    engine::Shader::add("Tidewake/BoxBlur", {}, {{"_BlurSize", 1.0f}});
}

void registerRigTemplates() {
    // Added on every call like the other shaders (the engine's reset drops them).
    registerRigShaders();
    // The sea floor's layer, which stops a sinking hook (the same number wherever it is named).
    engine::LayerMask::setLayerName(kGroundLayer, "3DGroundObject");
    // The row is captured by value because the builder runs after the loop variable is gone.
    for (const CrewLook& look : kCrews) addTemplate(look.path, [look] { return buildCrew(look); });
    for (const BoatLook& look : kBoats) addTemplate(look.path, [look] { return buildBoat(look); });
    addTemplate(kRigPath, buildRig);
    addTemplate(kFishingPath, buildFishing);
    addTemplate(kPlayCameraPath, buildPlayCamera);
}

}  // namespace tidewake::content

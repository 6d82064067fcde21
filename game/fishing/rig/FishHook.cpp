// The hook and the line.
#include "game/fishing/rig/FishHook.h"

#include <any>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Wait.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/console/Console.h"
#include "framework/math/HelperTrajectory.h"
#include "game/data/settings/GameSettings.h"
#include "game/player/user/User.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/pool/ePool.h"
#include "game/services/resource/eResource.h"
#include "game/services/sound/SoundManager.h"
#include "game/fishing/rig/Crew.h"

namespace tidewake {

namespace {
constexpr float kWindUpSpeed = 7.0f;        // units a second the hook drifts back (-x) before a cast
constexpr float kIdleDrag = 0.5f;
// Divided by the distance to the rod tip, so a long line swings through a smaller angle each
// second.
constexpr float kSinkSwing = 2.0f;          // radians a second at unit distance
// Units a second along the swing. The swing rate above gives only the direction of sinking; this
// gives its speed.
constexpr float kSinkSpeed = 3.0f;
constexpr float kReelingReleaseLift = 300.0f;
constexpr float kReelingTrailRate = 5.0f;
constexpr float kHideBlinkSeconds = 0.3f;
constexpr const char* kGroundLayer = "3DGroundObject";

const GameSettings::Fishing& fishingSettings() { return GameSettings::instance().fishing(); }

// Angle in degrees of v in the x-y plane.
float angleDeg(engine::Vector3 v) { return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg; }

// Leaves z out, so a difference in depth between two bodies does not count as line length.
float distance2d(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2(a.x - b.x, a.y - b.y).magnitude();
}

// Turns about z only and keeps the x and y angles as they are.
void turnZ(engine::Transform& t, float degrees) {
    engine::Vector3 e = t.eulerAngles();
    t.setEulerAngles({e.x, e.y, degrees});
}
}  // namespace

// Names each unassigned part once at the start. Many methods below quietly skip a part that is
// missing, so this is where its absence shows.
void FishHook::onAwake() {
    using Zelkor::Console;
    Console::assert_(m_rigidbody.isValid(), "m_rigidbody is null");
    Console::assert_(m_configurableJoint.isValid(), "m_configurableJoint is null");
    Console::assert_(m_hangedDummy.isValid(), "m_hangedDummy is null");
    Console::assert_(m_hangedRotDummy.isValid(), "m_hangedRotDummy is null");
    Console::assert_(m_matBait != nullptr, "m_matBait is null");
    Console::assert_(m_meshBait.isValid(), "m_meshBait is null");
    Console::assert_(m_hook.isValid(), "m_hook is null");
    Console::assert_(m_waterTrailParticle.isValid(), "m_waterTrailParticle is null");
    Console::assert_(m_objBaitGuard.isValid(), "m_objBaitGuard is null");
    Console::assert_(m_hookTrail.isValid(), "m_hookTrail is null");
}

// Registers the states before entering Idle, since setStateCase needs its case to exist. The crew
// must already have its model: without one rodEndRigidbody() is empty, and reeling and the hook's
// orientation do nothing without a connected body.
void FishHook::initialize(Crew& crew) {
    m_stateFunc.initialize();
    using Case = Zelkor::StateFunctionCase;
    m_stateFunc.addCase(static_cast<int32_t>(eState::Idle), Case([this](const Zelkor::Args&) { beginIdle(); }, {}, {}));
    m_stateFunc.addCase(static_cast<int32_t>(eState::CastingReady), Case({}, [this] { updateCastingReady(); }, {}));
    // Casting has no per-frame handler: its begin handler starts the coFly routine, which moves
    // the hook.
    m_stateFunc.addCase(static_cast<int32_t>(eState::Casting),
                        Case([this](const Zelkor::Args& args) { beginCasting(args); }, {}, {}));
    m_stateFunc.addCase(static_cast<int32_t>(eState::Reeling),
                        Case([this](const Zelkor::Args&) { beginReeling(); }, [this] { updateReeling(); },
                             [this] { endReeling(); }));
    setStateCase(eState::Idle);
    m_distance = fishingSettings().fishingLine.defaultFishLineDistance;
    setColorBySizeType(User::instance().userStatus().eBaitSize());
    setJointConnectBody(crew.rodEndRigidbody());
}

void FishHook::setStateCase(eState state, const Zelkor::Args& args) { m_stateFunc.setCase(static_cast<int32_t>(state), args); }

// The state runs first because it may move the hook. The hook is then turned to the line, and the
// dummy is brought back within its limit before the last step reads its direction.
void FishHook::update() {
    m_stateFunc.update();
    updateHookDirection();
    updateHangedRotDummyDistance();
    updateHangedDummyDirection();
}

void FishHook::setJointConnectBody(engine::Ref<engine::Rigidbody> rigidbody) {
    if (engine::ConfigurableJoint* joint = m_configurableJoint.get()) joint->setConnectedBody(rigidbody);
}

void FishHook::setJointLimit(float limit) {
    engine::ConfigurableJoint* joint = m_configurableJoint.get();
    if (!joint) return;
    // The limit is read, changed and written back whole, so its other fields keep their values.
    // Zero bounciness and contact distance leave no rebound or margin at the end of the line.
    engine::SoftJointLimit l = joint->linearLimit();
    l.limit = limit;
    l.bounciness = 0.0f;
    l.contactDistance = 0.0f;
    joint->setLinearLimit(l);
}

// --- states ---

void FishHook::beginIdle() {
    // Undoes what casting and reeling set: the trail stops, gravity and drag return, and the line
    // is again limited to its default length, so the hook hangs from the rod.
    setWaterTrailEmmision(0.0f);
    if (engine::Rigidbody* body = m_rigidbody.get()) {
        body->setUseGravity(true);
        body->setDrag(kIdleDrag);
    }
    setJointLimit(fishingSettings().fishingLine.defaultFishLineDistance);
    m_canSink = false;
}

void FishHook::updateCastingReady() {
    engine::Rigidbody* body = m_rigidbody.get();
    if (!body) return;
    // Scaled by frame time so the drift does not depend on frame rate: a frame of 0.02 s moves the
    // hook 0.14 units back.
    body->movePosition(body->position() + engine::Vector3(-kWindUpSpeed, 0.0f, 0.0f) * engine::Time::deltaTime());
}

// Expects three Callback values in the order start, update, end. The cast matches the exact type,
// so a bare lambda stored in args gives an empty callback; wrap it in Callback first.
void FishHook::beginCasting(const Zelkor::Args& args) {
    Zelkor::Console::assert_(args.size() == 3, "beginCasting argument length is {0}", static_cast<int64_t>(args.size()));
    // Each callback is taken only when it is there and is one; a short array leaves the rest empty.
    auto callbackAt = [&args](std::size_t i) -> Callback {
        if (i >= args.size()) return {};
        const auto* f = std::any_cast<Callback>(&args[i]);
        return f ? *f : Callback();
    };
    onStartFly = callbackAt(0);
    onUpdateFly = callbackAt(1);
    onEndFly = callbackAt(2);
    // coFly places the hook itself, so gravity, drag and leftover velocity must not pull it off
    // the path. beginIdle turns gravity on again.
    if (engine::Rigidbody* body = m_rigidbody.get()) {
        body->setUseGravity(false);
        body->setDrag(0.0f);
        body->setVelocity({});
    }
    // The line must not hold the hook back in flight, so the limit is lifted until beginIdle sets
    // it again.
    setJointLimit(std::numeric_limits<float>::max());
    // A flight still running is stopped, or two routines would both place the hook.
    if (m_flyRoutine) stopRoutine(m_flyRoutine);
    m_flyRoutine = startRoutine(coFly());
}

// Prepares the path that coFly follows, so it must run before the flight reads m_flyPoints. It
// also turns startPoint: lookAt gives the heading, then the pitch is replaced by the launch angle.
void FishHook::setFlyPoints(engine::Transform& startPoint, const engine::Transform& endPoint) {
    const auto& trajectory = fishingSettings().trajectory;
    startPoint.lookAt(endPoint);
    const engine::Vector3 e = startPoint.eulerAngles();
    // A pitch of 360 - angle equals -angle, which tilts the start upwards: an angle of 60 gives
    // 300, the same as -60.
    startPoint.setEulerAngles({360.0f - trajectory.angle, e.y, e.z});
    const engine::Vector3 velocity =
        Zelkor::HelperTrajectory::GetVelocityWithAngleAndTarget(startPoint, endPoint.position(), trajectory.angle);
    // The time is needed twice: here to sample the path, and in coFly to find how long each
    // segment lasts.
    m_totalFlyTime = Zelkor::HelperTrajectory::TimeToReachTarget(velocity, trajectory.angle, startPoint.position().y,
                                                                 endPoint.position().y);
    m_flyPoints = Zelkor::HelperTrajectory::GetTrajectoryPath(velocity, startPoint.position(), trajectory.segment,
                                                              m_totalFlyTime);
}

// Moves the hook along m_flyPoints, one segment per step of time, blending between neighbouring
// points. onStartFly runs before the points are first read, so that callback can still set them.
engine::Routine FishHook::coFly() {
    if (onStartFly) onStartFly();
    std::size_t index = 0;
    float elapsed = 0.0f;
    while (true) {
        // A path of two points or fewer ends the flight here, without land() and so without
        // onEndFly.
        if (m_flyPoints.size() <= 2) co_return;
        const int32_t segment = fishingSettings().trajectory.segment;
        const float step = m_totalFlyTime / static_cast<float>(segment);
        elapsed += engine::Time::deltaTime();
        float a = elapsed / step;
        // At most one segment is passed per frame, and the surplus time carries over. With a step
        // of 0.05 s and frames of 0.02 s, the third frame has 0.06 s elapsed: the index goes up,
        // 0.01 s remains and the hook is 0.2 into the next segment.
        if (a >= 1.0f) {
            ++index;
            // The code below reads index + 1, so the flight lands once no further point follows.
            // With 21 points the last segment starts at index 19, and reaching 20 lands.
            if (index + 1 >= m_flyPoints.size()) {
                land();
                co_return;
            }
            elapsed -= step;
            a = elapsed / step;
        }
        const engine::Vector3 from = m_flyPoints[index];
        const engine::Vector3 to = m_flyPoints[index + 1];
        // After a frame longer than two steps the fraction is still above 1; the clamp holds the
        // hook at the segment's end, and later frames catch up.
        const float t = engine::Mathf::clamp01(a);
        // The 0 for z has no effect, because setPosition keeps the current depth.
        setPosition({engine::Mathf::lerp(from.x, to.x, t), engine::Mathf::lerp(from.y, to.y, t), 0.0f});
        if (onUpdateFly) onUpdateFly();
        co_await engine::nextFrame();
    }
}

void FishHook::land() {
    const engine::ConfigurableJoint* joint = m_configurableJoint.get();
    const engine::Rigidbody* rodTip = joint ? joint->connectedBody().get() : nullptr;
    // The line length at landing, measured between the bodies without depth. updateReeling
    // measures it anew each frame.
    if (rodTip && m_rigidbody) m_distance = distance2d(rodTip->position(), m_rigidbody->position());
    engine::Ref<engine::Transform> splash;
    if (engine::Ref<GamePoolManager> pools = GamePoolManager::instance()) splash = pools->pop<engine::Transform>(ePool::WaterSplashEffect);
    Zelkor::Console::assert_(splash.isValid(), "WaterSplashEffect is null");
    if (engine::Transform* at = splash.get())
        if (const engine::Transform* visible = m_hook.get()) at->setPosition(visible->position());
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        sound->play(eResource::SeInWater, SoundType::SE, 0.0f, 0.0f, false, 3);
    // Runs last, so the callback finds m_distance already set and may change the state.
    if (onEndFly) onEndFly();
}

void FishHook::beginReeling() {
    setWaterTrailEmmision(kReelingTrailRate);
    m_canSink = true;
}

// Builds one velocity from up to three parts (sinking, the lift of a strike and the pull of the
// reel) and moves the transform by it. Without a connected rod body nothing moves.
void FishHook::updateReeling() {
    const engine::ConfigurableJoint* joint = m_configurableJoint.get();
    const engine::Rigidbody* rodBody = joint ? joint->connectedBody().get() : nullptr;
    if (!rodBody) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 rodTip = rodBody->transform().position();
    const engine::Vector3 hook = position();
    const float d = engine::Vector3::distance(rodTip, hook);
    m_distance = d;
    // The position is set directly below, so any speed the body has gathered is cleared each frame
    // to keep it from adding its own motion.
    if (engine::Rigidbody* body = m_rigidbody.get()) body->setVelocity({});
    engine::Vector3 v;
    const engine::Vector3 offset = hook - rodTip;
    // Zero degrees points along +x and -90 straight down from the rod tip. Sinking lowers the
    // angle and stops once it passes -90, so a hook out on the +x side swings down until it hangs
    // below the rod.
    const float phi = std::atan2(offset.y, offset.x);
    // d > 0: at the rod tip itself there is no swing to follow.
    if (phi * engine::Mathf::Rad2Deg >= -90.0f && m_canSink && d > 0.0f) {
        // With the hook at (3, -4) from the tip, d is 5 and the angle about -53 degrees; the swing
        // is 0.4 radians a second, or 0.008 in a frame of 0.02 s.
        const float next = phi - (kSinkSwing / d) * dt;
        const engine::Vector3 target = rodTip + engine::Vector3(std::cos(next), std::sin(next), 0.0f) * m_distance;
        // Only the direction towards the target is kept. In the same example it is about (-0.8,
        // -0.6), so v is about (-2.4, -1.8) and the frame moves the hook 0.06 units.
        v = (target - hook).normalized() * kSinkSpeed;
    }
    if (m_hookSpeed > 0.0f) {
        v += engine::Vector3::up() * m_hookSpeed;
        m_hookSpeed -= m_hookSpeedDamp * dt;
        if (m_hookSpeed <= 0.0f) {
            // Held at zero, since the last subtraction can go below it and the lift must not turn
            // into a downward push.
            m_hookSpeed = 0.0f;
            m_hookSpeedDamp = 0.0f;
        }
    }
    if (m_reelSpeed > 0.0f) {
        v += (rodTip - hook).normalized() * m_reelSpeed;
        // Each request lasts one frame, so reeling() has to be called again for every frame in
        // which the line should be pulled in.
        m_reelSpeed = 0.0f;
    }
    transform().setPosition(hook + v * dt);
}

void FishHook::endReeling() {
    // A single push along the body's own y axis as reeling ends; its velocity was cleared on each
    // reeling frame, so the hook would otherwise leave the state at rest.
    if (engine::Rigidbody* body = m_rigidbody.get()) body->addRelativeForce({0.0f, kReelingReleaseLift, 0.0f});
}

// Accepted only while reeling, because only updateReeling uses up the speed; stored at another
// time it would act on the next reeling.
void FishHook::hooking() {
    if (m_stateFunc.curType() != static_cast<int32_t>(eState::Reeling)) return;
    // Speed and damping start equal, so the lift fades to zero in one second whatever the setting.
    // With 4, it lifts at 4 units a second, at 2 after half a second, and raises the hook about 2
    // units in all.
    m_hookSpeed = m_hookSpeedDamp = fishingSettings().fishingHook.hookingSpeed;
}

void FishHook::reeling(float speed) {
    if (m_stateFunc.curType() != static_cast<int32_t>(eState::Reeling)) return;
    m_reelSpeed = speed;
}

// --- contacts and orientation ---

void FishHook::onCollisionEnter(const engine::Collision& collision) {
    if (collision.layer != engine::LayerMask::nameToLayer(kGroundLayer)) return;
    Zelkor::Console::trace("ColGroundEnter");
    // Touching the ground stops only the sinking; a strike or the reel can still move the hook off
    // it.
    m_canSink = false;
}

void FishHook::onCollisionExit(const engine::Collision& collision) {
    if (collision.layer != engine::LayerMask::nameToLayer(kGroundLayer)) return;
    Zelkor::Console::trace("ColGroundExit");
    m_canSink = true;
}

void FishHook::updateHookDirection() {
    engine::Transform* hook = m_hook.get();
    const engine::ConfigurableJoint* joint = m_configurableJoint.get();
    const engine::Rigidbody* rodBody = joint ? joint->connectedBody().get() : nullptr;
    if (!hook || !rodBody) return;
    // A hook straight below the rod tip is at -90 degrees, so adding 90 gives no turn there. One
    // level with the tip on the +x side is turned by 90.
    turnZ(*hook, angleDeg(hook->position() - rodBody->position()) + 90.0f);
}

// Keeps the dummy no farther from its anchor than the joint's limit, measured in x and y. Within
// the limit it is left to move freely.
void FishHook::updateHangedRotDummyDistance() {
    engine::Transform* dummy = m_hangedRotDummy.get();
    if (!dummy) return;
    engine::Rigidbody* body = dummy->getComponent<engine::Rigidbody>().get();
    const engine::ConfigurableJoint* joint = dummy->getComponent<engine::ConfigurableJoint>().get();
    const engine::Rigidbody* anchor = joint ? joint->connectedBody().get() : nullptr;
    if (!body || !anchor) return;
    const float limit = joint->linearLimit().limit;
    const engine::Vector3 from = anchor->position();
    const engine::Vector3 at = body->position();
    if (distance2d(at, from) <= limit) return;
    const engine::Vector2 dir = engine::Vector2(at.x - from.x, at.y - from.y).normalized();
    // Pulled back along its own direction: with a limit of 2 and an offset of (3, 4), the
    // direction is (0.6, 0.8) and the new offset (1.2, 1.6). The depth stays the dummy's own.
    const engine::Vector3 placed{from.x + dir.x * limit, from.y + dir.y * limit, dummy->position().z};
    // Both the transform and the body get the new place, so that the body does not hold on to the
    // old one.
    dummy->setPosition(placed);
    body->movePosition(placed);
}

void FishHook::updateHangedDummyDirection() {
    engine::Transform* hanged = m_hangedDummy.get();
    const engine::Transform* dummy = m_hangedRotDummy.get();
    if (!hanged || !dummy) return;
    const engine::Rigidbody* body = dummy->getComponent<engine::Rigidbody>().get();
    const engine::ConfigurableJoint* joint = dummy->getComponent<engine::ConfigurableJoint>().get();
    const engine::Rigidbody* anchor = joint ? joint->connectedBody().get() : nullptr;
    if (!body || !anchor) return;
    // Same rule as for the hook: a body hanging straight below its anchor gives a turn of 0.
    turnZ(*hanged, angleDeg(body->position() - anchor->position()) + 90.0f);
}

// Hangs a fish by its head: turns the hanging point to the fish's line, sets the dummy 1.5 units
// from it, moves the fish and then parents it. headPosition must be the head's position before the
// call, as the offsets are worked out from the unmoved fish.
void FishHook::hangBody(engine::Transform& fish, engine::Vector3 headPosition) {
    engine::Transform* hanged = m_hangedDummy.get();
    engine::Transform* dummy = m_hangedRotDummy.get();
    if (!hanged || !dummy) return;
    engine::Rigidbody* body = dummy->getComponent<engine::Rigidbody>().get();
    const engine::Vector3 bodyPosition = fish.position() + fish.right() * 5.0f;
    if (body) body->setPosition(bodyPosition);
    turnZ(*hanged, angleDeg(fish.position() - bodyPosition) + 90.0f);
    dummy->setPosition(hanged->position() + (headPosition - bodyPosition).normalized() * 1.5f);
    // Shifts the whole fish so that its head meets the hanging point: a head at (4, 1) and a point
    // at (10, 3) move it by (6, 2).
    fish.setPosition(fish.position() + (hanged->position() - headPosition));
    // Parented last, so the turn given to the hanging point above does not swing the fish with it.
    fish.setParent(hanged, true);
}

// --- bait and effects ---

void FishHook::setWaterTrailEmmision(float value) {
    if (engine::ParticleSystem* trail = m_waterTrailParticle.get()) trail->setEmissionRateOverTime(value);
}

void FishHook::setEnableBaitMesh(bool enable) {
    if (engine::MeshRenderer* mesh = m_meshBait.get()) mesh->setEnabled(enable);
}

void FishHook::setActiveHookTrail(bool active) {
    if (engine::TrailRenderer* trail = m_hookTrail.get()) trail->sceneObject().setActive(active);
}

std::optional<engine::Color> FishHook::baitColor(eSizeType type) {
    const auto& grades = fishingSettings().baitGradeColor;
    switch (type) {
        case eSizeType::None: return grades.grade0;
        case eSizeType::Small: return grades.grade1;
        // The cases do not run in grade order: Large takes grade3 and Big takes grade2.
        case eSizeType::Large: return grades.grade3;
        case eSizeType::Big: return grades.grade2;
        case eSizeType::Huge: return grades.grade4;
    }
    // Reached by a value outside the listed sizes. setColorBySizeType then changes nothing, while
    // setActiveHideBaitEffect falls back to grade0.
    return std::nullopt;
}

void FishHook::setColorBySizeType(eSizeType type) {
    const std::optional<engine::Color> grade = baitColor(type);
    if (!grade) return;
    const engine::Color color = *grade;
    if (m_matBait) m_matBait->setColor("_Color", color);
    if (engine::TrailRenderer* trail = m_hookTrail.get()) {
        trail->setStartColor({color.r, color.g, color.b, 0.0f});
        trail->setEndColor({color.r, color.g, color.b, 0.0f});
    }
}

void FishHook::setActiveBaitGuardEffect(bool acitve) {
    engine::SceneObject* guard = m_objBaitGuard.get();
    // Switched only on a real change, so repeated calls with the same value do nothing.
    if (guard && guard->activeSelf() != acitve) guard->setActive(acitve);
}

void FishHook::setActiveHideBaitEffect(bool active) {
    if (!m_matBait) return;
    // The blink loops without end, so the running one is stopped before another starts or the
    // effect is turned off.
    engine::Tweens::kill(static_cast<const void*>(m_matBait.get()));
    const engine::Color color =
        baitColor(User::instance().userStatus().eBaitSize()).value_or(fishingSettings().baitGradeColor.grade0);
    // Stopping the blink can leave the bait half faded, so its full colour is put back first; with
    // active false this is the whole effect.
    m_matBait->setColor("_Color", color);
    if (active)
        engine::RenderTweens::color(m_matBait, {color.r, color.g, color.b, 0.0f}, kHideBlinkSeconds)
            .setEase(engine::Ease::Linear)
            .setLoops(-1, engine::LoopType::Yoyo);
}

// Starts, restarts or cancels the hidden period; sec counts only when execute is true. It leaves
// the blink as it is: a cancelled period does not reach the end of coHide, so
// setActiveHideBaitEffect(false) must be called separately.
void FishHook::setExecuteHide(bool execute, float sec) {
    // A new period replaces the old one; otherwise the earlier timer would end the hiding too
    // soon.
    if (m_hideRoutine) stopRoutine(m_hideRoutine);
    m_hideRoutine = {};
    if (!execute) {
        m_isHide = false;
        return;
    }
    m_isHide = true;
    m_hideRoutine = startRoutine(coHide(sec));
}

engine::Routine FishHook::coHide(float sec) {
    co_await engine::seconds(sec);
    m_isHide = false;
    setActiveHideBaitEffect(false);
}

// --- properties ---

engine::Vector3 FishHook::position() const { return transform().position(); }

// Places the hook in x and y only; the z passed in is ignored, so the hook keeps its depth.
void FishHook::setPosition(engine::Vector3 p) {
    const engine::Vector3 cur = transform().position();
    transform().setPosition({p.x, p.y, cur.z});
}

engine::Vector2 FishHook::positionVec2() const {
    const engine::Vector3 p = position();
    return {p.x, p.y};
}

// This and the three accessors below use m_rigidbody without a test, so it must be assigned before
// they are called.
engine::Vector3 FishHook::velocity() const { return m_rigidbody->velocity(); }
void FishHook::setVelocity(engine::Vector3 v) { m_rigidbody->setVelocity(v); }
engine::Vector3 FishHook::rigidBodyPosition() const { return m_rigidbody->position(); }
void FishHook::setRigidBodyPosition(engine::Vector3 p) { m_rigidbody->setPosition(p); }

}  // namespace tidewake

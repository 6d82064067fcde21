/*
 * Runs the boat, angler, line and hook as one rig. Steering arrives through move, which sets a
 * side and builds up speed; updateMove then turns that speed into a step along x and clears the
 * direction, so move has to be called again each frame to keep the boat under power. The per-frame
 * order is sailing, then hook, then line, so the rope is stepped after the things it hangs from
 * have been updated. onAwake must run before any sailing, because it fills the transform pointer
 * that updateMove dereferences.
 */
#include "game/fishing/rig/Player.h"

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "framework/console/Console.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIPopDontMoveTriggerTextEffect.h"

namespace tidewake {

namespace {
constexpr float kStartMoveSpeed = 0.35f;  // the boat moves only above this speed
constexpr float kBobHeight = 0.1f;
constexpr float kRockDegrees = 0.5f;
constexpr float kSwaySeconds = 2.0f;
}  // namespace

void Player::onAwake() {
    Zelkor::Console::assert_(m_crew.isValid(), "m_crew is null");
    Zelkor::Console::assert_(m_fishLine.isValid(), "m_fishLine is null");
    Zelkor::Console::assert_(m_fishHook.isValid(), "m_fishHook is null");
    Zelkor::Console::assert_(m_boat.isValid(), "m_boat is null");
    Zelkor::Console::assert_(m_defaultCameraDummy.isValid(), "m_defaultCameraDummy is null");
    m_cachedTransform = &transform();
}

engine::Vector3 Player::position() const { return transform().position(); }
void Player::setPosition(engine::Vector3 p) { transform().setPosition(p); }

float Player::boatSpeed() const { return User::instance().userStatus().boatSpeed(); }

void Player::initialize() {
    User& user = User::instance();
    // The crew is set up first: the rod end that the line is pinned to is read from it, and the
    // hook is then initialized with the same crew. Without a rod-end body the line gets an empty
    // start.
    m_crew->initialize(user.userCrew().equipId());
    const engine::Ref<engine::Rigidbody> rodEnd = m_crew->rodEndRigidbody();
    m_fishLine->initialize(rodEnd ? engine::Ref<engine::Transform>(&rodEnd->transform()) : engine::Ref<engine::Transform>(),
                           engine::Ref<engine::Transform>(&m_fishHook->transform()));
    m_fishHook->initialize(*m_crew);
    m_boat->initialize(user.userBoat().equipId());

    engine::Transform& t = transform();
    m_moveYTweener = engine::TransformTweens::localMoveY(t, kBobHeight, kSwaySeconds)
                         .setEase(engine::Ease::InOutQuad)
                         .setLoops(-1, engine::LoopType::Yoyo);
    // The tilt is set to -0.5 degrees before the tween to +0.5 is created, so the yoyo swings
    // evenly about level, 2 seconds each way.
    t.setLocalEulerAngles({0.0f, 0.0f, -kRockDegrees});
    m_rotTweener = engine::TransformTweens::localRotateZ(t, kRockDegrees, kSwaySeconds)
                       .setEase(engine::Ease::InOutQuad)
                       .setLoops(-1, engine::LoopType::Yoyo);
}

void Player::move(MoveDirection direction) {
    m_moveDirection = direction;
    if (direction == MoveDirection::Left) {
        m_moveXVelocity = -1.0f;
        // The particles are flipped only when the side really changes, so holding a direction does
        // not flip them again each frame.
        if (!m_boat->isParticleFlip()) m_boat->flipParticle(true);
    } else if (direction == MoveDirection::Right) {
        m_moveXVelocity = 1.0f;
        if (m_boat->isParticleFlip()) m_boat->flipParticle(false);
    }
    const float speed = boatSpeed();
    // The gain is proportional to the boat speed, so every boat needs about 2 seconds from rest to
    // full speed. With boat speed 4 and a 0.02 s frame, each call adds 0.04, and the ninth call
    // reaches 0.36, just above the start speed.
    m_acceleration = engine::Mathf::clamp(m_acceleration + speed * engine::Time::deltaTime() * 0.5f, 0.0f, speed);
}

void Player::stop() {
    m_acceleration = 0.0f;
    m_moveDirection = MoveDirection::None;
}

void Player::updateMove() {
    if (m_acceleration <= kStartMoveSpeed) return;
    const float dt = engine::Time::deltaTime();
    const float speed = boatSpeed();
    // With no move call since the last step the boat coasts: it loses speed at the rate it gained
    // it and keeps gliding the way m_moveXVelocity last pointed.
    if (m_moveDirection == MoveDirection::None)
        m_acceleration = engine::Mathf::clamp(m_acceleration - speed * dt * 0.5f, 0.0f, speed);
    engine::Transform& t = *m_cachedTransform;
    t.translate({m_acceleration * m_moveXVelocity * dt, 0.0f, 0.0f}, engine::Space::Self);
    engine::Vector3 p = t.position();
    // Tested before the clamp, since afterwards x can no longer exceed the end. Only the right end
    // posts the message; the left end at 0 stops the boat silently.
    if (p.x > m_moveEndPosX) GameMsgManager::post<MsgUIPopDontMoveTriggerTextEffect>();
    p.x = engine::Mathf::clamp(p.x, 0.0f, m_moveEndPosX);
    // Exact float comparison works here because clamp returns the bound itself when x lies outside
    // it.
    if (p.x == 0.0f || p.x == m_moveEndPosX) m_acceleration = 0.0f;
    t.setPosition(p);
    m_moveDirection = MoveDirection::None;
}

void Player::update() {
    updateMove();
    m_fishHook->update();
    m_fishLine->update();
}

void Player::fixedUpdate() { m_fishHook->fixedUpdate(); }

void Player::pauseTwenner() {
    m_rotTweener.pause();
    m_moveYTweener.pause();
}

void Player::resumeTwenner() {
    m_rotTweener.restart();
    m_moveYTweener.restart();
}

}  // namespace tidewake

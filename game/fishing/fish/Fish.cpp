/*
 * Runs a fish as a state machine: onAwake registers a begin, update and end function for the
 * states, setStateCase switches between them and update drives the current one. Patrol and the
 * return states share updateMove, which steers the head towards a target point, and they differ in
 * target and speed. Patrol points are drawn at random around the life point, which onAwake takes
 * from the starting position, so onAwake has to run before initialize. After initialize the fish
 * rests in None until a caller puts it in Patrol.
 */
#include "game/fishing/fish/Fish.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "framework/console/Console.h"
#include "framework/math/MathHelper.h"
#include "framework/math/SystemRandom.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"

namespace tidewake {

namespace {
float sqr(float v) { return v * v; }
}  // namespace

// The tests run in order of priority. A bait with 2 or more hit points is attacked whatever the
// sizes and powers are. After that a fish more than one size step above the bait eats it: bait
// size 1 against fish size 3 gives 2 < 3, while fish size 2 passes on to the power test. Equal
// powers end in Bite, because only a strictly stronger fish eats by power.
Fish::eBiteDecision Fish::decideBite(int32_t curBaitHp, tidewake::eSizeType baitSize, tidewake::eSizeType fishSize,
                                     float playerPower, float fishPower) {
    if (curBaitHp >= 2) return eBiteDecision::Attack;
    if (static_cast<int32_t>(baitSize) + 1 < static_cast<int32_t>(fishSize)) return eBiteDecision::EatBySize;
    if (playerPower < fishPower) return eBiteDecision::EatByPower;
    return eBiteDecision::Bite;
}

void Fish::onAwake() {
    Zelkor::Console::assert_(m_tableId != 0);
    Zelkor::Console::assert_(static_cast<bool>(m_root));
    Zelkor::Console::assert_(static_cast<bool>(m_skeleton));
    m_cachedTransform = engine::Ref<engine::Transform>(&transform());
    // Taken before initializePatrolPoses moves the fish, since this point is the centre of the
    // life area and the place respawn returns to.
    m_lifeAreaPoint = transform().position();
    if (engine::SkeletonAnimation* skeleton = m_skeleton.get()) {
        // Looked up once here; getHeadPosition falls back to the body's position when the bone is
        // not found.
        m_head = skeleton->skeleton().findBone("head");
        skeleton->setAnimation("animation", true);
    }
    m_stateFunc.initialize();
    using C = Zelkor::StateFunctionCase;
    // States are stored under their integer value, the same cast that setStateCase and
    // getCurStateCase use. The three parts of a case are begin, update and end, and an empty one
    // means that phase does nothing.
    const auto add = [this](eState state, C c) { m_stateFunc.addCase(static_cast<int32_t>(state), std::move(c)); };
    add(eState::None, C());
    add(eState::Patrol, C({}, [this] { updatePatrol(); }, {}));
    add(eState::Follow, C([this](const Zelkor::Args& a) { beginFollow(a); }, [this] { updateFollow(); }, {}));
    add(eState::Bite, C([this](const Zelkor::Args& a) { beginBite(a); }, {}, {}));
    add(eState::AttackAndReturn, C([this](const Zelkor::Args& a) { beginAttackAndReturn(a); },
                                   [this] { updateAttackAndReturn(); }, [this] { endAttackAndReturn(); }));
    add(eState::EatAndReturn,
        C([this](const Zelkor::Args& a) { beginEatAndReturn(a); }, [this] { updateEatAndReturn(); }, {}));
    add(eState::Return, C([this](const Zelkor::Args& a) { beginReturn(a); }, [this] { updateReturn(); }, {}));
    add(eState::Compete, C({}, [this] { updateCompete(); }, {}));
}

// A missing Fish row returns false after the target, create type and slot uid are already
// replaced, but before the size, type, power, patrol points and state are touched.
bool Fish::initialize(const FishCreateData& createData) {
    m_target = createData.target;
    m_eCreateType = createData.createType;
    m_slotFishUID = createData.slotFishUID;
    auto row = GameTableManager::instance().getRow<FishRow>(eTable::Fish, m_tableId);
    if (!row) {
        Zelkor::Console::error("Fish {0}: no Fish row {1}", m_uid, m_tableId);
        return false;
    }
    m_eSizeType = row->eSizeType();
    m_eFishType = row->fishType();
    m_power = row->power();
    // The order matters: this places the fish on the point at the current index, and the next call
    // moves the index on. With three points and index 0 the fish starts on point 0 and swims to
    // point 1.
    initializePatrolPoses();
    updateCurPatrolPosIndex();
    setStateCase(eState::None);
    return true;
}

void Fish::update() { m_stateFunc.update(); }

void Fish::setStateCase(eState state, const Zelkor::Args& args) { m_stateFunc.setCase(static_cast<int32_t>(state), args); }

Fish::eState Fish::getCurStateCase() const { return static_cast<eState>(m_stateFunc.curType()); }

engine::Vector3 Fish::getHeadPosition() const { return m_head ? m_head.worldPosition() : transform().position(); }

void Fish::setActiveRenderer(bool active) {
    if (engine::Transform* root = m_root.get()) root->sceneObject().setActive(active);
}

bool Fish::isActiveRenderer() const {
    const engine::Transform* root = m_root.get();
    return root && root->sceneObject().activeSelf();
}

// ---- patrol points ----

engine::Rect Fish::patrolArea() const {
    // The rectangle is centred on the life point and the distances are half sides: a point at (10,
    // -5) with distances 4 and 2 gives corner (6, -7), width 8 and height 4.
    if (isSeaFish())
        return engine::Rect(m_lifeAreaPoint.x - m_lifeAreaDisX, m_lifeAreaPoint.y - m_lifeAreaDisY, 2.0f * m_lifeAreaDisX,
                            2.0f * m_lifeAreaDisY);
    // The aquarium's field area comes from its MapManager (GameSceneManager is not on main yet).
    return engine::Rect();
}

// Draws points until one is far enough from curPos and, for a sea fish, not above the surface at y
// = 0. The required distance is 0.9 of the longer half side, so consecutive points make the fish
// cross much of its area. When the draws run out, the last candidate is returned with found false,
// lowered to the surface if a sea fish would be above it.
engine::Vector3 Fish::getCalcRandomPatrolPos(engine::Vector3 curPos, const engine::Rect& area, bool& found) const {
    const float hw = area.width / 2.0f;
    const float hh = area.height / 2.0f;
    // Squared to match the squared distance below: an 8 by 4 area has a longer half side of 4, so
    // the distance is 3.6 and its square 12.96.
    const float minSqr = sqr(0.9f * std::max(hw, hh));
    engine::Vector3 candidate;
    // A life area that cannot give a point (wholly above the water) would draw for ever.
    for (int32_t draw = 0; draw < kMaxPatrolDraws; ++draw) {
        // Just the size of the area is used here; the centre is m_lifeAreaPoint, whatever corner
        // the rectangle has.
        const float x = Zelkor::SystemRandom::range(m_lifeAreaPoint.x - hw, m_lifeAreaPoint.x + hw);
        const float y = Zelkor::SystemRandom::range(m_lifeAreaPoint.y - hh, m_lifeAreaPoint.y + hh);
        candidate = engine::Vector3(x, y, 0.0f);
        if (Zelkor::MathHelper::VectorSqrMagnitude(candidate, curPos) >= minSqr && (!isSeaFish() || candidate.y <= 0.0f)) {
            found = true;
            return candidate;
        }
    }
    found = false;
    if (isSeaFish()) candidate.y = std::min(candidate.y, 0.0f);
    return candidate;
}

void Fish::initializePatrolPoses() {
    const int32_t n = static_cast<int32_t>(m_patrolPoses.size());
    if (n == 0) return;  // no points: the fish holds its life point (updateCurPatrolPosIndex)
    const engine::Rect area = patrolArea();
    const float keepAway = 0.9f * std::max(area.width / 2.0f, area.height / 2.0f);
    // The points form a chain: the first is drawn away from where the fish is now, and each later
    // one away from the point before it.
    engine::Vector3 prev = transform().position();
    bool allFound = true;
    for (int32_t i = 0; i < n; ++i) {
        bool found = false;
        engine::Vector3 point = getCalcRandomPatrolPos(prev, area, found);
        // The last point keeps away from the first so the loop does not close on itself; a lone
        // point has no first to keep away from, and an empty area can never satisfy it.
        if (i == n - 1 && n > 1) {
            // A last point too close to the first is drawn again. The rejected point becomes prev,
            // so the new draw is pushed away from that spot near the first point.
            for (int32_t draw = 0; draw < kMaxPatrolDraws && Zelkor::MathHelper::isIn(point, m_patrolPoses[0], keepAway); ++draw) {
                prev = point;
                point = getCalcRandomPatrolPos(prev, area, found);
            }
        }
        allFound = allFound && found;
        m_patrolPoses[static_cast<std::size_t>(i)] = point;
        prev = point;
    }
    // The points are stored even when the search failed, so this is a warning and the fish still
    // has a full set to follow.
    if (!allFound) Zelkor::Console::warning("Fish {0}: its life area gives no proper patrol point", m_uid);
    // An index still inside the list is kept, so a fish initialised again starts from the point it
    // was last heading for.
    if (m_curPatrolPosIndex < 0 || m_curPatrolPosIndex >= n) m_curPatrolPosIndex = 0;
    transform().setPosition(m_patrolPoses[static_cast<std::size_t>(m_curPatrolPosIndex)]);
}

void Fish::updateCurPatrolPosIndex() {
    const int32_t n = static_cast<int32_t>(m_patrolPoses.size());
    if (n == 0) {
        m_curPatrolPosIndex = 0;
        m_patrolPos = m_lifeAreaPoint;
        return;
    }
    // Wraps to the first point after the last, so the route is a closed loop: with three points,
    // index 2 goes to 0.
    m_curPatrolPosIndex = (m_curPatrolPosIndex + 1) % n;
    m_patrolPos = m_patrolPoses[static_cast<std::size_t>(m_curPatrolPosIndex)];
}

// ---- moving ----

void Fish::updateMove(engine::Vector3 targetPos, float speed, float rotSpeed) {
    engine::Transform& t = transform();
    const float dt = engine::Time::deltaTime();
    // Other patrol types neither turn nor swim here, but they still get the flip and the surface
    // limit below.
    if (m_patrolType == ePatrolType::Random) {
        // The angle is measured from the head, not the body, to match the arrival tests. A target
        // one unit left and one up of the head gives 135 degrees.
        const engine::Vector3 dir = targetPos - getHeadPosition();
        const float angle = std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg;
        // Each frame closes a share of the remaining turn: a rotSpeed of 3 at 0.02 seconds turns 6
        // percent of it.
        t.setRotation(engine::Quaternion::slerp(t.rotation(), engine::Quaternion::euler(0.0f, 0.0f, angle), dt * rotSpeed));
        // The fish swims along its own right axis, not straight at the target, so it curves round
        // while the rotation catches up.
        t.setPosition(t.position() + t.right() * dt * speed);
    }
    if (engine::Transform* root = m_root.get()) {
        // A fish turned to face left would be upside down, so its root is mirrored in y: at 135
        // degrees right.x is about -0.71 and scale.y becomes -1. Between -0.2 and 0.2 the old
        // value stays, which stops a nearly vertical fish from flickering between the two.
        const float rightX = t.right().x;
        engine::Vector3 scale = root->localScale();
        if (rightX < -0.2f) scale.y = -1.0f;
        else if (rightX > 0.2f) scale.y = 1.0f;
        root->setLocalScale(scale);
    }
    // Done after the move, because a fish heading upwards can pass the surface within one step.
    if (isSeaFish()) {
        engine::Vector3 p = t.position();
        if (p.y > 0.0f) t.setPosition(engine::Vector3(p.x, 0.0f, p.z));
    }
}

void Fish::updatePatrol() {
    updateMove(m_patrolPos, m_patrolSpeed, m_patrolRotSpeed);
    // The head has to come within m_biteDistance, as it is the head that updateMove steers. The
    // next point takes over from the following frame.
    if (m_patrolType == ePatrolType::Random && Zelkor::MathHelper::isIn(m_patrolPos, getHeadPosition(), m_biteDistance))
        updateCurPatrolPosIndex();
    // During a patrol this holds the fish's own place; beginReturn overwrites it with the target
    // of the return trip.
    m_lastPatrolPos = transform().position();
    if (!isSeaFish()) return;
    // The bait's hit points (UserStatus) and the hook (FishHook) are not on main yet.
}

void Fish::showQuestionEffect() {
    if (m_isShowQuestionEffect) return;
    m_isShowQuestionEffect = true;
    // The "QuestionEffect" pool (GamePoolManager) is not on main yet.
}

void Fish::beginFollow(const Zelkor::Args&) {
    // The "ExclamationEffect" pool (GamePoolManager) is not on main yet.
}

void Fish::updateFollow() {
    // Follows the hook (FishHook) and decides by decideBite; the hook is not on main yet.
    setStateCase(eState::Return);
}

void Fish::beginBite(const Zelkor::Args&) {
    // FishHook::hang and UserStatus::setDamage are not on main yet.
}

void Fish::beginAttackAndReturn(const Zelkor::Args&) {
    // Stays set for the whole trip and is cleared by endAttackAndReturn when the state ends.
    m_isAttacked = true;
    // UserStatus::setDamage is not on main yet.
    beginReturn();
}

void Fish::endAttackAndReturn() { m_isAttacked = false; }

void Fish::beginEatAndReturn(const Zelkor::Args&) {
    // UserStatus::setDamage is not on main yet.
    beginReturn();
}

// Picks a target past the patrol point, on the side away from the fish, so that it swims through
// the point and beyond. With the fish at x = 5, the patrol point at 2 and a life distance of 4,
// the target is x = -2. If both share the same x there is no far side, so chance picks one and the
// distance doubles: from 2 that is -6 or 10.
void Fish::beginReturn(const Zelkor::Args&) {
    const float fishX = transform().position().x;
    float x = m_patrolPos.x;
    if (m_patrolPos.x < fishX) x = m_patrolPos.x - m_lifeAreaDisX;
    else if (fishX < m_patrolPos.x) x = m_patrolPos.x + m_lifeAreaDisX;
    else x = m_patrolPos.x + (Zelkor::SystemRandom::range(0, 2) == 0 ? -2.0f : 2.0f) * m_lifeAreaDisX;
    m_lastPatrolPos = engine::Vector3(x, m_patrolPos.y, m_patrolPos.z);
}

// Swims to the target set by beginReturn at follow speed, then patrols. Patrol has no begin
// function, so the fish carries on to the m_patrolPos it had before.
void Fish::updateAttackAndReturn() {
    updateMove(m_lastPatrolPos, m_followSpeed, m_followRotSpeed);
    if (Zelkor::MathHelper::isIn(m_lastPatrolPos, getHeadPosition(), m_biteDistance)) setStateCase(eState::Patrol);
}

void Fish::updateEatAndReturn() { updateAttackAndReturn(); }

void Fish::updateReturn() {
    // The same trip as after an attack, but at the calmer patrol speed.
    updateMove(m_lastPatrolPos, m_patrolSpeed, m_patrolRotSpeed);
    if (Zelkor::MathHelper::isIn(m_lastPatrolPos, getHeadPosition(), m_biteDistance)) setStateCase(eState::Patrol);
}

bool Fish::canFollow() const { return false; }

void Fish::reserveRespawn() {
    // Needs the play scene's sea map (GameSceneManager) and the scheduler, not on main yet.
}

// Starts again from the life point, not from a patrol point; the patrol points and the current
// target are kept.
void Fish::respawn() {
    transform().setPosition(m_lifeAreaPoint);
    sceneObject().setActive(true);
    setStateCase(eState::Patrol);
}

// ---- tear-down ----

void Fish::Dispose(bool disposing) {
    if (!disposing) return;
    // A sea fish is destroyed together with its object, while other fish go back through the pool
    // base for reuse.
    if (isSeaFish()) engine::World::destroy(sceneObject());
    else BasePool::Dispose(disposing);
}

void Fish::pushPool() {
    // GamePoolManager (the game's pools) is not on main yet.
}

}  // namespace tidewake

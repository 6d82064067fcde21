// Fish: their data, swimming, biting.
#include "game/fishing/map/Fish.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/text/WallClock.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "framework/console/Console.h"
#include "framework/math/MathHelper.h"
#include "framework/math/SystemRandom.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RodTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eStringGrade.h"
#include "game/player/user/User.h"
#include "game/fishing/effect/CommonEffect.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/map/FishingFieldMap.h"
#include "game/fishing/map/MapManager.h"
#include "game/services/names/eScene.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetFishingState.h"
#include "game/services/messages/MsgUIPopTriggerTextEffect.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/pool/ePool.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake {

namespace {
float sqr(float v) { return v * v; }
}  // namespace

// The order matters: size and power count only below 2 hit points, and size comes before power.
// With sizes as numbers, bait 1 against fish 2 passes (1 + 1 < 2 is false), while against fish 3
// it is eaten. Equal power still bites. updateFollow() calls this with at least 1 hit point left.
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
    // The placed position must be taken here, before initialize() moves the fish to a patrol
    // point. The sea patrol area, reserveRespawn() and respawn() all rely on it.
    m_lifeAreaPoint = transform().position();
    if (engine::SkeletonAnimation* skeleton = m_skeleton.get()) {
        m_head = skeleton->skeleton().findBone("head");
        skeleton->setAnimation("animation", true);
    }
    // A case takes its begin, update and end steps in that order; an empty slot does nothing. None
    // is empty throughout, so a fish in it stays still until another state is set.
    m_stateFunc.initialize();
    using C = Zelkor::StateFunctionCase;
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

bool Fish::initialize(const FishCreateData& createData) {
    // The kind has to be set before the patrol points are laid out, since patrolArea() and the
    // water limit depend on it. Without a table row these three fields have already changed, but
    // nothing else has.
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
    // This places the fish on the point at the current index, and the next call moves the index
    // on, so a fresh fish starts on point 0 and heads for point 1. Swapped, m_patrolPos would be
    // read before the points are drawn.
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
    // The life point is the centre and the distances are half extents: (10, -8) with distances of
    // 5 gives a 10 by 10 area starting at (5, -13). An aquarium fish takes the map's area, or an
    // empty one without a map manager.
    if (isSeaFish())
        return engine::Rect(m_lifeAreaPoint.x - m_lifeAreaDisX, m_lifeAreaPoint.y - m_lifeAreaDisY, 2.0f * m_lifeAreaDisX,
                            2.0f * m_lifeAreaDisY);
    engine::Ref<MapManager> maps = SceneMaps::aquariumMaps();
    return maps ? maps->getFieldArea() : engine::Rect();
}

engine::Vector3 Fish::getCalcRandomPatrolPos(engine::Vector3 curPos, const engine::Rect& area, bool& found) const {
    const float hw = area.width / 2.0f;
    const float hh = area.height / 2.0f;
    // Distances are compared squared, which saves a square root per draw. A 10 by 10 area gives
    // 0.9 * 5 = 4.5, so a candidate needs at least 20.25.
    const float minSqr = sqr(0.9f * std::max(hw, hh));
    engine::Vector3 candidate;
    // A life area that cannot give a point (wholly above the water) would draw for ever.
    for (int32_t draw = 0; draw < kMaxPatrolDraws; ++draw) {
        const float x = Zelkor::SystemRandom::range(m_lifeAreaPoint.x - hw, m_lifeAreaPoint.x + hw);
        const float y = Zelkor::SystemRandom::range(m_lifeAreaPoint.y - hh, m_lifeAreaPoint.y + hh);
        candidate = engine::Vector3(x, y, 0.0f);
        if ((candidate - curPos).sqrMagnitude() >= minSqr && (!isSeaFish() || candidate.y <= 0.0f)) {
            found = true;
            return candidate;
        }
    }
    found = false;
    // When every draw has failed, the last candidate is still returned, lowered to the surface if
    // it lies above, so the caller gets a point along with the false flag.
    if (isSeaFish()) candidate.y = std::min(candidate.y, 0.0f);
    return candidate;
}

void Fish::initializePatrolPoses() {
    const int32_t n = static_cast<int32_t>(m_patrolPoses.size());
    if (n == 0) return;  // no points: the fish holds its life point (updateCurPatrolPosIndex)
    const engine::Rect area = patrolArea();
    const float keepAway = 0.9f * std::max(area.width / 2.0f, area.height / 2.0f);
    engine::Vector3 prev = transform().position();
    bool allFound = true;
    for (int32_t i = 0; i < n; ++i) {
        bool found = false;
        engine::Vector3 point = getCalcRandomPatrolPos(prev, area, found);
        // The last point keeps away from the first so the loop does not close on itself; a lone
        // point has no first to keep away from, and an empty area can never satisfy it.
        if (i == n - 1 && n > 1) {
            // Each redraw keeps its distance from the point just rejected. A redraw can itself
            // take 64 candidates, so the cap limits this loop to 64 * 64 = 4096. Once it is
            // reached, the last draw stays even if it is near the first point.
            for (int32_t draw = 0; draw < kMaxPatrolDraws && Zelkor::MathHelper::isIn(point, m_patrolPoses[0], keepAway); ++draw) {
                prev = point;
                point = getCalcRandomPatrolPos(prev, area, found);
            }
        }
        allFound = allFound && found;
        m_patrolPoses[static_cast<std::size_t>(i)] = point;
        prev = point;
    }
    if (!allFound) Zelkor::Console::warning("Fish {0}: its life area gives no proper patrol point", m_uid);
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
    // The index wraps round: with 10 points, 9 is followed by (9 + 1) % 10 = 0. With a single
    // point it stays at 0.
    m_curPatrolPosIndex = (m_curPatrolPosIndex + 1) % n;
    m_patrolPos = m_patrolPoses[static_cast<std::size_t>(m_curPatrolPosIndex)];
}

// ---- moving ----

void Fish::updateMove(engine::Vector3 targetPos, float speed, float rotSpeed) {
    engine::Transform& t = transform();
    const float dt = engine::Time::deltaTime();
    // Steering and swimming apply to the Random type alone. Other types keep their position and
    // rotation here, but the flip and the water limit below still apply to them.
    if (m_patrolType == ePatrolType::Random) {
        const engine::Vector3 dir = targetPos - getHeadPosition();
        // The heading runs from the head to the target, in degrees around z; a target straight
        // above the head gives atan2(1, 0) = 90.
        const float angle = std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg;
        // Turning is gradual: a frame of 0.02 s with a rotSpeed of 5 makes a tenth of the
        // remaining turn. The fish then moves along its own right axis, not straight at the
        // target, so it swims in curves.
        t.setRotation(engine::Quaternion::slerp(t.rotation(), engine::Quaternion::euler(0.0f, 0.0f, angle), dt * rotSpeed));
        t.setPosition(t.position() + t.right() * dt * speed);
    }
    if (engine::Transform* root = m_root.get()) {
        const float rightX = t.right().x;
        engine::Vector3 scale = root->localScale();
        // A fish turned to face left would be belly up, so the root is mirrored in y. Between -0.2
        // and 0.2, about 11.5 degrees either side of vertical, the last sign is kept, which stops
        // the flip from flickering on steep paths.
        if (rightX < -0.2f) scale.y = -1.0f;
        else if (rightX > 0.2f) scale.y = 1.0f;
        root->setLocalScale(scale);
    }
    if (isSeaFish()) {
        engine::Vector3 p = t.position();
        if (p.y > 0.0f) t.setPosition(engine::Vector3(p.x, 0.0f, p.z));
    }
}

void Fish::updatePatrol() {
    updateMove(m_patrolPos, m_patrolSpeed, m_patrolRotSpeed);
    if (m_patrolType == ePatrolType::Random && Zelkor::MathHelper::isIn(m_patrolPos, getHeadPosition(), m_biteDistance))
        updateCurPatrolPosIndex();
    m_lastPatrolPos = transform().position();
    UserStatus& status = User::instance().userStatus();
    if (!isSeaFish() || status.curBaitHp() <= 0) return;
    if (!canFollow()) {
        // Clearing the flag once the hook can no longer be followed lets the question mark appear
        // once per approach instead of every frame.
        m_isShowQuestionEffect = false;
        return;
    }
    float guard = 0.0f;
    // The guard holds back fish up to its own value: a guard of 2 stops sizes 2 and below, while
    // size 3 still follows.
    const bool guarded = User::instance().userOptionItem().tryGetEquipAbilityValue(eAbilityType::BaitGuard, guard) &&
                         guard >= static_cast<float>(static_cast<int32_t>(m_eSizeType));
    if (m_target->isHide() || guarded) showQuestionEffect();
    else setStateCase(eState::Follow);
}

void Fish::showMark(std::string_view poolName) {
    engine::Ref<GamePoolManager> pools = GamePoolManager::instance();
    engine::Ref<CommonEffect> mark = pools ? pools->pop<CommonEffect>(poolName) : engine::Ref<CommonEffect>();
    if (!mark) return;
    mark->transform().setParent(&transform(), true);
    mark->transform().setPosition(getHeadPosition());
}

void Fish::showQuestionEffect() {
    if (m_isShowQuestionEffect) return;
    m_isShowQuestionEffect = true;
    showMark(ePool::QuestionEffect);
}

void Fish::beginFollow(const Zelkor::Args&) { showMark(ePool::ExclamationEffect); }

void Fish::failCast(int32_t stringId, const Zelkor::Args& args) {
    // The begin step of EatAndReturn calls setDamage(), so callers of failCast() must not apply
    // the damage themselves.
    setStateCase(eState::EatAndReturn);
    GameMsgManager::post<MsgSetFishingState>(eFishingCase::Fail);
    GameMsgManager::post<MsgUIPopTriggerTextEffect>(kFishingText, StringHelper::get(stringId, args), Zelkor::Args{});
    playSound(11005);
}

void Fish::updateFollow() {
    FishHook* hook = m_target.get();
    if (!hook) {
        setStateCase(eState::Return);
        return;
    }
    updateMove(hook->position(), m_followSpeed, m_followRotSpeed);
    UserStatus& status = User::instance().userStatus();
    const engine::Vector3 hookPos = hook->position();
    // The chase is given up by the distance from the fish's own position, while the bite below is
    // measured from its head. A hook at exactly y = 0 keeps a chase going, although canFollow()
    // would not start one there.
    if (hookPos.y > 0.0f || status.curBaitHp() <= 0 ||
        !Zelkor::MathHelper::isIn(hookPos, transform().position(), m_searchDistance)) {
        setStateCase(eState::Return);
        return;
    }
    if (!Zelkor::MathHelper::isIn(hookPos, getHeadPosition(), m_biteDistance)) return;
    // A second fish reaching a hook that already holds one keeps following.
    if (hook->hangedFish()) return;
    UserInfo& info = User::instance().userInfo();
    // Each branch leaves Follow, so one contact gives one outcome, and setDamage() runs in the
    // begin step of whichever state is chosen.
    switch (decideBite(status.curBaitHp(), status.eBaitSize(), m_eSizeType, status.power(), m_power)) {
        case eBiteDecision::Attack:
            info.fishingFailed = true;
            setStateCase(eState::AttackAndReturn);
            break;
        case eBiteDecision::EatBySize:
            info.fishingFailed = true;
            // The text names the smallest bait that passes the size test in decideBite(). That
            // test accepts bait size + 1 >= fish size, so a fish of size 3 asks for grade 2.
            failCast(static_cast<int32_t>(eString::NeedBiggerBait),
                     {eStringGrade::get(static_cast<int32_t>(m_eSizeType) - 1)});
            break;
        case eBiteDecision::EatByPower: {
            info.fishingFailed = true;
            info.fishingFailedCountByPower += 1;
            info.fishingFailedByPower = true;
            const auto* rods = GameTableManager::instance().getTable<RodTable>(eTable::Rod);
            failCast(static_cast<int32_t>(eString::NeedMoreRodLevel), {rods ? rods->getNeedLevelByPower(m_power) : 0});
            break;
        }
        case eBiteDecision::Bite:
            // The hook is taken here because the field map updates fish one after another: another
            // fish reaching it later in the same frame already finds it held and keeps following.
            hook->setHangedFish(engine::Ref<Fish>(this));
            setStateCase(eState::Bite);
            GameMsgManager::post<MsgUIPopTriggerTextEffect>(kFishingText, StringHelper::get(eString::Success), Zelkor::Args{});
            playSound(11003);
            break;
    }
}

void Fish::playSound(int32_t resId) {
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->play(resId, SoundType::SE);
}

void Fish::beginBite(const Zelkor::Args&) {
    if (FishHook* hook = m_target.get()) hook->hang(*this);
    User::instance().userStatus().setDamage();
}

void Fish::beginAttackAndReturn(const Zelkor::Args&) {
    m_isAttacked = true;
    User::instance().userStatus().setDamage();
    beginReturn();
}

void Fish::endAttackAndReturn() { m_isAttacked = false; }

void Fish::beginEatAndReturn(const Zelkor::Args&) {
    User::instance().userStatus().setDamage();
    beginReturn();
}

// The goal lies beyond the patrol point as seen from the fish, so it swims past that point. With
// the patrol x at 10 and a distance of 5, a fish at 12 heads for 5 and one at 7 heads for 15; at
// exactly 10 it picks 0 or 20 at random.
void Fish::beginReturn(const Zelkor::Args&) {
    const float fishX = transform().position().x;
    float x = m_patrolPos.x;
    if (m_patrolPos.x < fishX) x = m_patrolPos.x - m_lifeAreaDisX;
    else if (fishX < m_patrolPos.x) x = m_patrolPos.x + m_lifeAreaDisX;
    else x = m_patrolPos.x + (Zelkor::SystemRandom::range(0, 2) == 0 ? -2.0f : 2.0f) * m_lifeAreaDisX;
    m_lastPatrolPos = engine::Vector3(x, m_patrolPos.y, m_patrolPos.z);
}

bool Fish::hookAboveWater() const {
    const FishHook* hook = m_target.get();
    return hook && hook->position().y > 0.0f;
}

void Fish::updateAttackAndReturn() {
    // The fish leaves at follow speed and ignores the bait on the way. It can chase again only
    // after it is back in Patrol, unlike in updateReturn(), which may switch straight to Follow.
    updateMove(m_lastPatrolPos, m_followSpeed, m_followRotSpeed);
    if (Zelkor::MathHelper::isIn(m_lastPatrolPos, getHeadPosition(), m_biteDistance) || hookAboveWater())
        setStateCase(eState::Patrol);
}

void Fish::updateEatAndReturn() { updateAttackAndReturn(); }

void Fish::updateReturn() {
    updateMove(m_lastPatrolPos, m_patrolSpeed, m_patrolRotSpeed);
    // Arrival and a hook above water are handled first, and the early return keeps Follow from
    // replacing Patrol. The chase test below therefore needs to check just distance and bait.
    if (Zelkor::MathHelper::isIn(m_lastPatrolPos, getHeadPosition(), m_biteDistance) || hookAboveWater()) {
        setStateCase(eState::Patrol);
        return;
    }
    const FishHook* hook = m_target.get();
    if (hook && Zelkor::MathHelper::isIn(hook->position(), transform().position(), m_searchDistance) &&
        User::instance().userStatus().curBaitHp() > 0)
        setStateCase(eState::Follow);
}

bool Fish::canFollow() const {
    const FishHook* hook = m_target.get();
    if (!hook) return false;
    const engine::Vector3 hookPos = hook->position();
    const engine::Vector3 own = transform().position();
    return Zelkor::MathHelper::isIn(engine::Vector3(hookPos.x, hookPos.y, 0.0f), engine::Vector3(own.x, own.y, 0.0f),
                                    m_searchDistance) &&
           hookPos.y < 0.0f;
}

void Fish::reserveRespawn() {
    engine::Ref<FishingFieldMap> map = FishingFieldMap::current();
    if (!map) return;
    transform().setParent(&map->transform(), true);
    transform().setPosition(m_lifeAreaPoint);
    // None does more than stop the fish: cullFish() ignores fish in this state, so a visibility
    // event cannot show it again before its respawn.
    setStateCase(eState::None);
    sceneObject().setActive(false);
    engine::Ref<GameSchedulerManager> scheduler = GameSchedulerManager::instance();
    if (!scheduler) return;
    // The work finds the fish again by uid in whatever sea map is loaded when it fires.
    scheduler->CreateScheduler(eScheduler::RespawnFish, m_uid, engine::WallClock::now(),
                               engine::TimeSpan::fromSeconds(m_respawnTime),
                               [uid = m_uid](int32_t) {
                                   engine::Ref<FishingFieldMap> map = FishingFieldMap::current();
                                   if (!map) return;
                                   if (engine::Ref<Fish> fish = map->getFish(uid)) fish->respawn();
                               },
                               false);
}

void Fish::respawn() {
    engine::Ref<FishingFieldMap> map = FishingFieldMap::current();
    if (!map) return;
    transform().setParent(&map->transform(), true);
    transform().setPosition(m_lifeAreaPoint);
    sceneObject().setActive(true);
    // The patrol points and index are left as they were, so the fish sets off for the point it was
    // last heading to.
    setStateCase(eState::Patrol);
}

// ---- tear-down ----

void Fish::Dispose(bool disposing) {
    if (!disposing) return;
    if (isSeaFish()) engine::World::destroy(sceneObject());
    else BasePool::Dispose(disposing);
}

void Fish::pushPool() {
    if (engine::Ref<GamePoolManager> pools = GamePoolManager::instance()) pools->push(engine::Ref<Zelkor::BasePool>(this));
}

}  // namespace tidewake

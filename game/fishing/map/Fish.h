#pragma once
// The actor of one fish. At sea it patrols random points of its life area, notices a baited hook
// under water, follows it and, when its head reaches the bait, attacks it, eats it or bites by
// the bait's hit points, the bait's size and the player's power; a caught fish comes back after
// its respawn time through the wall-clock scheduler. In the aquarium it only patrols.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector3.h"
#include "framework/core/Args.h"
#include "framework/pool/BasePool.h"
#include "framework/state/StateFunction.h"
#include "game/data/enums/eFishType.h"
#include "game/data/enums/eSizeType.h"
#include "game/fishing/map/FishCreateData.h"

namespace tidewake {

class FishHook;

class Fish : public Zelkor::BasePool {
public:
    using eCreateType = FishCreateData::eCreateType;
    enum class ePatrolType : int32_t { None = 0, Path = 1, Random = 2 };
    enum class eState : int32_t {
        None = 0,
        Patrol = 1,
        Follow = 2,
        Bite = 3,
        AttackAndReturn = 4,
        EatAndReturn = 5,
        Return = 6,
        Compete = 7,
    };
    // What a fish does when its head reaches a bait with hit points left.
    enum class eBiteDecision : int32_t { Attack, EatBySize, EatByPower, Bite };
    // Rising texts of the fish are of kind Fishing.
    static constexpr int32_t kFishingText = 0;
    // Draws of one patrol point before the area counts as unable to give one.
    static constexpr int32_t kMaxPatrolDraws = 64;

    using Zelkor::BasePool::Dispose;

    // Bait with 2 or more hit points is attacked; at the last one a bait too small for the fish
    // (bait size + 1 < fish size) or a player weaker than the fish gets it eaten, else it bites.
    static eBiteDecision decideBite(int32_t curBaitHp, eSizeType baitSize, eSizeType fishSize, float playerPower,
                                    float fishPower);

    // Takes target, kind and slot; copies size, kind and power from the Fish row; lays the
    // patrol points out; state None (the caller sets Patrol). False without the row.
    bool initialize(const FishCreateData& createData);
    // The current state's update; once a frame from the field map while active.
    void update();
    void setStateCase(eState state, const Zelkor::Args& args = {});
    eState getCurStateCase() const;

    // World position of the "head" bone (the fish's own position without one).
    engine::Vector3 getHeadPosition() const;
    void setActiveRenderer(bool active);
    bool isActiveRenderer() const;
    // The hook is within the search distance (x and y) and under water.
    bool canFollow() const;
    // Hides a caught sea fish at its life point and schedules its return after respawnTime.
    void reserveRespawn();
    // Back at its life point, shown and patrolling.
    void respawn();

    void onAwake() override;

    int32_t uid() const { return m_uid; }
    int32_t tableId() const { return m_tableId; }
    int32_t slotFishUID() const { return m_slotFishUID; }
    tidewake::eSizeType eSizeType() const { return m_eSizeType; }
    tidewake::eFishType eFishType() const { return m_eFishType; }
    float power() const { return m_power; }
    eCreateType createType() const { return m_eCreateType; }
    float lifeAreaDisX() const { return m_lifeAreaDisX; }
    float lifeAreaDisY() const { return m_lifeAreaDisY; }
    float mass() const { return m_mass; }
    float respawnTime() const { return m_respawnTime; }
    engine::Vector3 lifeAreaPoint() const { return m_lifeAreaPoint; }
    engine::Vector3 patrolPos() const { return m_patrolPos; }
    engine::Vector3 lastPatrolPos() const { return m_lastPatrolPos; }
    const std::vector<engine::Vector3>& patrolPoses() const { return m_patrolPoses; }
    int32_t curPatrolPosIndex() const { return m_curPatrolPosIndex; }
    engine::Ref<FishHook> target() const { return m_target; }

    // ---- authored ----
    int32_t m_uid = 0;
    int32_t m_tableId = 0;
    engine::Ref<engine::SkeletonAnimation> m_skeleton;
    engine::Ref<engine::Transform> m_root;
    // Length = number of patrol points (10 by default).
    std::vector<engine::Vector3> m_patrolPoses = std::vector<engine::Vector3>(10);
    ePatrolType m_patrolType = ePatrolType::None;
    float m_lifeAreaDisX = 5.0f;
    float m_lifeAreaDisY = 5.0f;
    float m_searchDistance = 3.0f;
    float m_biteDistance = 0.5f;
    float m_followSpeed = 0.0f;
    float m_followRotSpeed = 0.0f;
    float m_patrolSpeed = 0.0f;
    float m_patrolRotSpeed = 0.0f;
    float m_mass = 0.0f;
    float m_patrolDelay = 0.0f;
    float m_respawnTime = 60.0f;

protected:
    // An aquarium fish goes back to its pool, a sea fish destroys its object.
    void Dispose(bool disposing) override;
    // Hands the fish to the game's pool manager.
    void pushPool() override;

private:
    void initializePatrolPoses();
    engine::Rect patrolArea() const;
    // A random point of the life area at least 0.9 * max(half extents) from curPos (for a sea
    // fish under water); found is false when kMaxPatrolDraws candidates all failed.
    engine::Vector3 getCalcRandomPatrolPos(engine::Vector3 curPos, const engine::Rect& area, bool& found) const;
    void updateCurPatrolPosIndex();
    void updateMove(engine::Vector3 targetPos, float speed, float rotSpeed);
    bool isSeaFish() const { return m_eCreateType == eCreateType::None; }
    void showQuestionEffect();
    // Takes a mark from that pool and puts it on the head; nothing when the pool gives none.
    void showMark(std::string_view poolName);
    // The bait is eaten: the cast fails with that text.
    void failCast(int32_t stringId, const Zelkor::Args& args);
    bool hookAboveWater() const;
    static void playSound(int32_t resId);

    void updatePatrol();
    void beginFollow(const Zelkor::Args& args);
    void updateFollow();
    void beginBite(const Zelkor::Args& args);
    void beginAttackAndReturn(const Zelkor::Args& args);
    void updateAttackAndReturn();
    void endAttackAndReturn();
    void beginEatAndReturn(const Zelkor::Args& args);
    void updateEatAndReturn();
    void beginReturn(const Zelkor::Args& args = {});
    void updateReturn();
    void updateCompete() {}

    Zelkor::StateFunction m_stateFunc;
    int32_t m_slotFishUID = 0;
    engine::Bone m_head;
    tidewake::eSizeType m_eSizeType = tidewake::eSizeType::None;
    tidewake::eFishType m_eFishType = tidewake::eFishType::None;
    float m_power = 0.0f;
    eCreateType m_eCreateType = eCreateType::None;
    engine::Ref<FishHook> m_target;
    engine::Vector3 m_lifeAreaPoint;
    engine::Vector3 m_lastPatrolPos;
    engine::Vector3 m_patrolPos;
    int32_t m_curPatrolPosIndex = 0;
    engine::Ref<engine::Transform> m_cachedTransform;
    bool m_isShowQuestionEffect = false;
    bool m_isAttacked = false;
};

}  // namespace tidewake

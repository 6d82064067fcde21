#pragma once
// The baited hook of the rig: hangs from the rod tip on a joint, winds back while the angler
// prepares a cast, flies a precomputed ballistic path, sinks in a swing under the rod tip while
// reeled, carries a caught fish and shows the bait's colour and the option-item effects.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/core/Args.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "framework/state/StateFunction.h"
#include "game/data/enums/eSizeType.h"

namespace tidewake {

class Crew;
class Fish;

class FishHook : public Zelkor::DisposableBehaviour {
public:
    enum class eState : int32_t { Idle = 0, CastingReady = 1, Casting = 2, Reeling = 3, ReelEnd = 4 };
    using Callback = std::function<void()>;

    // Authored references.
    engine::Ref<engine::SceneObject> m_objBaitGuard;
    engine::Ref<engine::ParticleSystem> m_waterTrailParticle;
    engine::Ref<engine::TrailRenderer> m_hookTrail;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<engine::ConfigurableJoint> m_configurableJoint;
    engine::Ref<engine::Transform> m_hangedDummy;
    engine::Ref<engine::Transform> m_hangedRotDummy;
    std::shared_ptr<engine::Material> m_matBait;
    engine::Ref<engine::MeshRenderer> m_meshBait;
    engine::Ref<engine::Transform> m_hook;

    // Flight callbacks (each may be empty), set by the Casting state's arguments.
    Callback onStartFly;
    Callback onUpdateFly;
    Callback onEndFly;

    void onAwake() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

    // States, Idle, the default line distance, the bait colour, and the joint to the rod tip.
    void initialize(Crew& crew);
    void setStateCase(eState state, const Zelkor::Args& args = {});
    // Current hook state number; -1 before initialize.
    int32_t curState() const { return m_stateFunc.curType(); }
    // The state's update, then the hook's and the hanging dummies' orientation; once a frame.
    void update();
    void fixedUpdate() {}
    void setJointConnectBody(engine::Ref<engine::Rigidbody> rigidbody);
    // Launch velocity, flight time and path from startPoint (turned to aim) to endPoint.
    void setFlyPoints(engine::Transform& startPoint, const engine::Transform& endPoint);
    // A jerk upward (state Reeling only).
    void hooking();
    // A pull toward the rod tip for the next reeling step (state Reeling only).
    void reeling(float speed);
    // Hangs a caught fish (its transform and its head's world position) on the hanging dummy.
    void hangBody(engine::Transform& fish, engine::Vector3 headPosition);
    // Hangs a biting fish: hangBody with its transform and head. A template so that the rig,
    // below the maps and their fish, needs no fish header; Fish is the one type it is used with.
    template <class TFish>
    void hang(TFish& fish) {
        hangBody(fish.transform(), fish.getHeadPosition());
    }
    // The caught fish, or empty; set by the fish that bites.
    engine::Ref<Fish> hangedFish() const { return m_hangedFish; }
    void setHangedFish(engine::Ref<Fish> fish) { m_hangedFish = fish; }

    void setWaterTrailEmmision(float value);
    void setEnableBaitMesh(bool enable);
    void setActiveHookTrail(bool active);
    void setColorBySizeType(eSizeType type);
    void setActiveBaitGuardEffect(bool acitve);
    void setActiveHideBaitEffect(bool active);
    void setActiveSpecialHookEffect(bool active) { (void)active; }
    // Hides the bait from fish for sec seconds (scaled), or stops a pending hide.
    void setExecuteHide(bool execute, float sec);

    bool isHide() const { return m_isHide; }
    float distance() const { return m_distance; }
    float totalFlyTime() const { return m_totalFlyTime; }
    const std::vector<engine::Vector3>& flyPoints() const { return m_flyPoints; }
    bool canSink() const { return m_canSink; }
    // World position; the setter writes x and y and keeps z.
    engine::Vector3 position() const;
    void setPosition(engine::Vector3 p);
    engine::Vector2 positionVec2() const;
    engine::Vector3 velocity() const;
    void setVelocity(engine::Vector3 v);
    engine::Vector3 rigidBodyPosition() const;
    void setRigidBodyPosition(engine::Vector3 p);

private:
    void beginIdle();
    void updateCastingReady();
    void beginCasting(const Zelkor::Args& args);
    void beginReeling();
    void updateReeling();
    void endReeling();
    void updateHookDirection();
    void updateHangedRotDummyDistance();
    void updateHangedDummyDirection();
    void land();
    void setJointLimit(float limit);
    // The grade colour of a bait size; none for a value outside the sizes.
    static std::optional<engine::Color> baitColor(eSizeType type);
    engine::Routine coFly();
    engine::Routine coHide(float sec);

    Zelkor::StateFunction m_stateFunc;
    std::vector<engine::Vector3> m_flyPoints;
    float m_totalFlyTime = 0.0f;
    float m_hookSpeed = 0.0f;
    float m_hookSpeedDamp = 0.0f;
    float m_reelSpeed = 0.0f;
    bool m_canSink = false;
    bool m_isHide = false;
    engine::Ref<Fish> m_hangedFish;
    float m_distance = 0.0f;
    engine::RoutineHandle m_flyRoutine;
    engine::RoutineHandle m_hideRoutine;
};

}  // namespace tidewake

#pragma once
// The play scene's fishing component: owns the player rig, the two casting dummies, the
// move-end marker and the port trigger, and runs the fishing state machine.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/Args.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "game/fishing/area/MoveEndAreaTrigger.h"
#include "game/fishing/area/PortAreaTrigger.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/fishing/FishingStateMachine.h"

namespace tidewake {

class FishingManager : public Zelkor::DisposableBehaviour {
public:
    FishingManager();

    // Authored in the play scene.
    engine::Ref<Player> m_player;
    engine::Ref<engine::Transform> m_castingStartPointDummy;
    engine::Ref<engine::Transform> m_castingEndPointDummy;
    engine::Ref<MoveEndAreaTrigger> m_moveEndAreaTrigger;
    engine::Ref<PortAreaTrigger> m_portAreaTrigger;

    engine::Ref<Player> player() const { return m_player; }
    engine::Ref<engine::Transform> castingStartPointDummy() const { return m_castingStartPointDummy; }
    engine::Ref<engine::Transform> castingEndPointDummy() const { return m_castingEndPointDummy; }
    engine::Ref<PortAreaTrigger> portAreaTrigger() const { return m_portAreaTrigger; }

    void onAwake() override;
    // The rig, then the state machine (no state entered), then the move-end marker. Called by
    // the play scene after the camera controller and before the map.
    void initialize();
    // The marker to x = the boat's move value (y 0, z kept); the player's moveEndPosX likewise.
    void refreshMoveEndAreaTrigger();
    // The cast end dummy to the player's x + 5, its own y and z kept.
    void resetEndCastingPointDummy();
    void setStateCase(FishingStateMachine::eCase state, const Zelkor::Args& args = {});
    // Current and previous state numbers; -1 before the first switch.
    int32_t getCurStateCase() const;
    int32_t getOldStateCase() const;
    // The state's update, then the rig's; once a frame from the play scene.
    void update();
    // The rig's fixed step; from the play scene's fixed step.
    void fixedUpdate();
    // The machine (its states are reached through its current case).
    FishingStateMachine& stateMachine() { return *m_stateMachine; }

private:
    std::unique_ptr<FishingStateMachine> m_stateMachine;
};

}  // namespace tidewake

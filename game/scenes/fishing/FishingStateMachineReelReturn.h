#pragma once
// Fishing state ReelReturn: after a failure the hook comes back at the Common table's
// reel-return speed, whatever the player presses, until the line is at its resting length.

#include "engine/core/Ref.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/fishing/FishingStateMachineCase.h"

namespace tidewake {

class FishingStateMachineReelReturn : public FishingStateMachineCase {
public:
    FishingStateMachineReelReturn(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr);
    void begin(const Zelkor::Args& args) override;
    void update() override;

    float reelReturnSpeed() const { return m_reelReturnSpeed; }

private:
    engine::Ref<FishHook> m_fishHook;
    float m_reelReturnSpeed = 0.0f;
};

}  // namespace tidewake

#pragma once
// Fishing state Casting: the angler winds up while the hook drifts back; at the animation's
// "casting" event the hook flies its path; its landing starts Reeling.

#include "engine/core/Ref.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/fishing/FishingStateMachineCase.h"

namespace tidewake {

class FishingStateMachineCasting : public FishingStateMachineCase {
public:
    FishingStateMachineCasting(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr);
    void begin(const Zelkor::Args& args) override;

private:
    // At the angler's "casting" event: the flight.
    void onCasting();
    // When the hook reaches the end of its path.
    void onLanding();

    engine::Ref<FishHook> m_fishHook;
};

}  // namespace tidewake

#pragma once
// Fishing state ControlPower: the casting gauge fills while the fishing button is held; the
// release aims the cast by its power.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/fishing/FishingStateMachineCase.h"

#include "game/windows/hud/UIPlayCastingPowerGauge.h"
#include "game/windows/hud/UIPlayFishingButton.h"

namespace tidewake {

class FishingStateMachineControlPower : public FishingStateMachineCase {
public:
    FishingStateMachineControlPower(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr);
    // Hides the fishing HUD and shows the filling gauge.
    void begin(const Zelkor::Args& args) override;
    // Waits for the fishing button's release.
    void update() override;

    // The release with the gauge's power (0..1): the start dummy at the hook, the end dummy
    // power × line length beyond where Idle put it, then Casting.
    void release(float power);

private:
    engine::Ref<FishHook> m_fishHook;
    engine::Ref<engine::Transform> m_castingStartPointDummy;
    engine::Ref<engine::Transform> m_castingEndPointDummy;
    std::vector<engine::Vector3> m_flyPoints;
    engine::Ref<UIPlayCastingPowerGauge> m_uiPlayCastingPowerGauge;
    engine::Ref<UIPlayFishingButton> m_uiPlayFishingButton;
};

}  // namespace tidewake

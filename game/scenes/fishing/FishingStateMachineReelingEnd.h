#pragma once
// Fishing state ReelingEnd: closes a cycle. The equipped bait items are used up, the hook hangs
// from the rod again, and the catch window (1 s later), the upgrade offer or the failed window
// opens before Idle.

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/rig/Crew.h"
#include "game/scenes/fishing/FishingStateMachineCase.h"

#include "game/windows/hud/UIPlayFishingButton.h"
#include "game/windows/hud/UIWaterDepth.h"

namespace tidewake {

class FishingStateMachineReelingEnd : public FishingStateMachineCase {
public:
    // Rod level and failures by power up to which a failure by power offers the upgrade.
    static constexpr int32_t kUpgradeOfferMaxRodLevel = 3;
    static constexpr int32_t kUpgradeOfferMaxFailures = 3;

    FishingStateMachineReelingEnd(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr);
    void begin(const Zelkor::Args& args) override;
    void end() override;

    // The decision after a reel-in: catch window, upgrade offer, failed window or just Idle.
    void openWindow();

private:
    engine::Ref<UIPlayFishingButton> m_uiPlayFishingButton;
    engine::Ref<UIWaterDepth> m_uiWaterDepth;
    // Waits 1 s of scaled time, books the fish and opens the catch window, then Idle.
    engine::Routine coDelayOpenSuccessWindow(int32_t tableId);

    engine::Ref<Crew> m_crew;
    engine::Ref<FishHook> m_fishHook;
};

}  // namespace tidewake

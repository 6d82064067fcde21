#pragma once
// Fishing state Reeling: the player jerks and reels the hook in while fish decide about the
// bait; when the hook is no farther from the rod tip than the tip is above the water, the line
// is in (ReelingEnd).

#include "engine/core/Ref.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/rig/Crew.h"
#include "game/scenes/fishing/FishingStateMachineCase.h"

#include "game/windows/hud/UIPlayFishingButton.h"
#include "game/windows/hud/UIWaterDepth.h"

namespace tidewake {

class FishingStateMachineReeling : public FishingStateMachineCase {
public:
    FishingStateMachineReeling(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr);
    void begin(const Zelkor::Args& args) override;
    void update() override;

    // The fishing button's edge flags of this frame: a press jerks (when the hook is deep and
    // far enough) and pulls, holding pulls, a release stops the reeling animation.
    void reel(bool isPointerDown, bool isPointerDowned, bool isPointerUp);
    // Height of the rod tip above the water line.
    float rodTipHeight() const;
    // Depth shown for the hook: 0 above the water, else |y|.
    float depth() const;

private:
    engine::Ref<UIPlayFishingButton> m_uiPlayFishingButton;
    engine::Ref<UIWaterDepth> m_uiWaterDepth;
    engine::Ref<Crew> m_crew;
    engine::Ref<FishHook> m_fishHook;
};

}  // namespace tidewake

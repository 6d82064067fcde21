/*
 * Pulls the hook in by itself at a fixed speed and passes on to ReelingEnd when the line is short
 * enough. The constructor reads the speed and takes the hook from the player, begin() sets the
 * hook's water trail, and update() pulls a step each frame. No input is read.
 */
#include "game/scenes/fishing/FishingStateMachineReelReturn.h"

#include "framework/console/Console.h"
#include "game/data/enums/eCommon.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/fishing/FishingStateMachine.h"

namespace tidewake {

FishingStateMachineReelReturn::FishingStateMachineReelReturn(Zelkor::StateMachine& stateMachine,
                                                             FishingManager& fishingMgr)
    : FishingStateMachineCase(stateMachine, fishingMgr),
      m_reelReturnSpeed(GameTableManager::instance().getCommonFloatValue(eCommon::ReelReturnSpeed)) {
    if (Player* player = fishingMgr.player().get()) m_fishHook = player->fishHook();
}

void FishingStateMachineReelReturn::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : ReelReturn");
    if (FishHook* hook = m_fishHook.get()) hook->setWaterTrailEmmision(50.0f);
}

void FishingStateMachineReelReturn::update() {
    FishHook* hook = m_fishHook.get();
    // Without a hook the state does nothing and never asks for ReelingEnd.
    if (!hook) return;
    // The length is tested before the pull, so a hook already at the resting distance ends the
    // state without another step.
    if (GameSettings::instance().fishing().fishingLine.defaultFishLineDistance >= hook->distance()) {
        setCase(static_cast<int32_t>(FishingStateMachine::eCase::ReelingEnd));
        return;
    }
    hook->reeling(m_reelReturnSpeed);
}

}  // namespace tidewake

/*
 * Hides the eaten bait, waits a second in a routine, then switches to ReelReturn.
 */
#include "game/scenes/fishing/FishingStateMachineFail.h"

#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/fishing/FishingStateMachine.h"

namespace tidewake {

void FishingStateMachineFail::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : Fail");
    // The manager runs the routine, so begin returns at once and the wait does not hold up the
    // frame; this state must still exist when it resumes.
    m_fishingMgr->startRoutine(coDelay());
}

engine::Routine FishingStateMachineFail::coDelay() {
    if (Player* player = m_fishingMgr->player().get())
        if (FishHook* hook = player->fishHook().get()) hook->setEnableBaitMesh(false);
    co_await engine::seconds(1.0);
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::ReelReturn));
}

}  // namespace tidewake

/*
 * Fills the state machine with its four cases, each built with this machine and the play scene it
 * acts on.
 */
#include "game/shell/play/PlayStateMachine.h"

#include <memory>

#include "game/shell/play/PlayStateMachineCartoon.h"
#include "game/shell/play/PlayStateMachineIdle.h"
#include "game/shell/play/PlayStateMachineIntro.h"
#include "game/shell/play/PlayStateMachineMoveScene.h"

namespace tidewake {

// Each unique_ptr passes ownership of its case to addCase.
void PlayStateMachine::addCases(PlayScene& playScene) {
    // The key is the enum's number, so Intro is registered under 0 and MoveScene under 3.
    addCase(static_cast<int32_t>(eCase::Intro), std::make_unique<PlayStateMachineIntro>(*this, playScene));
    addCase(static_cast<int32_t>(eCase::Cartoon),
            std::make_unique<PlayStateMachineCartoon>(*this, playScene));
    addCase(static_cast<int32_t>(eCase::Idle), std::make_unique<PlayStateMachineIdle>(*this, playScene));
    addCase(static_cast<int32_t>(eCase::MoveScene),
            std::make_unique<PlayStateMachineMoveScene>(*this, playScene));
}

}  // namespace tidewake

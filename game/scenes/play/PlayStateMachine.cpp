// The play scene's states: intro, idle, cartoon, scene moves.
#include "game/scenes/play/PlayStateMachine.h"

#include <memory>

#include "game/scenes/play/PlayStateMachineCartoon.h"
#include "game/scenes/play/PlayStateMachineIdle.h"
#include "game/scenes/play/PlayStateMachineIntro.h"
#include "game/scenes/play/PlayStateMachineMoveScene.h"

namespace tidewake {

// The key of a case is its eCase value as an int, so a new eCase value needs its own line here to
// have a case. Each case is handed this machine and the scene; registering them starts none.
void PlayStateMachine::addCases(PlayScene& playScene) {
    addCase(static_cast<int32_t>(eCase::Intro), std::make_unique<PlayStateMachineIntro>(*this, playScene));
    addCase(static_cast<int32_t>(eCase::Cartoon),
            std::make_unique<PlayStateMachineCartoon>(*this, playScene));
    addCase(static_cast<int32_t>(eCase::Idle), std::make_unique<PlayStateMachineIdle>(*this, playScene));
    addCase(static_cast<int32_t>(eCase::MoveScene),
            std::make_unique<PlayStateMachineMoveScene>(*this, playScene));
}

}  // namespace tidewake

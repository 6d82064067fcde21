/*
 * Marks that play is leaving; begin does no more than the base and a trace.
 */
#include "game/scenes/play/PlayStateMachineMoveScene.h"

#include "framework/console/Console.h"

namespace tidewake {

void PlayStateMachineMoveScene::begin(const Zelkor::Args& args) {
    PlayStateMachineCase::begin(args);
    Zelkor::Console::trace("PlayState : MoveScene");
}

}  // namespace tidewake

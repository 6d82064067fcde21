/*
 * Traces the entry and does nothing else; no code here leaves the state.
 */
#include "game/scenes/fishing/FishingStateMachineIntro.h"

#include "framework/console/Console.h"

namespace tidewake {

void FishingStateMachineIntro::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : Intro");
}

}  // namespace tidewake

#pragma once
// Play fixtures that start from a fresh player: the first-start tutorial chain runs as soon as
// play reaches Idle, stops time and lays its overlay over the HUD, and a chest or a catch asks
// for its own step. A fixture that tests play itself, not the tutorials, decides what its player
// has cleared. Both helpers expect the player to be loaded, and drop the step showing, if any,
// giving back the time it stopped.

#include <initializer_list>

#include "game/windows/tutorial/eTutorial.h"

namespace testing_support {

// Every tutorial step cleared (and saved): no step runs from then on, and every gate the
// tutorials keep is open (the hold's buttons, the daily gift, the fishing button).
void completeTutorials();
// Only these steps cleared: the steps they would show never run, every other gate stays as a
// fresh player has it (e.g. {First}: play Idle shows nothing, sailing is free, no daily gift).
void completeTutorials(std::initializer_list<tidewake::eTutorial> steps);

}  // namespace testing_support

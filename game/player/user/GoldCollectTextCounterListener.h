// The player's state: currency, gear, chests, quests, tutorials; posts messages, knows no HUD or window.
#pragma once
// The aquarium's collect text: a kind of its own, for which no roll-up is run.

#include "game/services/counter/TextCounterListener.h"

namespace tidewake {

class GoldCollectTextCounterListener : public TextCounterListener {};

}  // namespace tidewake

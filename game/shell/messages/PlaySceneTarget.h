#pragma once
// Where the messages that act "in Play" find their targets: the current play scene and its rig.

#include "engine/core/Ref.h"
#include "game/fishing/manager/FishingManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

// The play scene when "Play" is current; empty otherwise.
engine::Ref<PlayScene> currentPlayScene();
// The current play scene's fishing manager; empty outside Play or without one.
engine::Ref<FishingManager> currentFishingManager();
// The rig's player in the current play scene; nullptr outside Play (within a call).
Player* currentPlayer();

}  // namespace tidewake

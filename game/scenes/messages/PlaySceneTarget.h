#pragma once
// Where the messages find their targets: the current play or aquarium scene, the play UI and the
// play scene's rig. Every lookup answers empty (or nullptr) when its target is absent, so a
// message that finds nothing does nothing.

#include "engine/core/Ref.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/scenes/scene/AquariumScene.h"
#include "game/scenes/play/PlayScene.h"

namespace tidewake {

class FishHook;
class UIPlayScene;

// The play scene when "Play" is current; empty otherwise.
engine::Ref<PlayScene> currentPlayScene();
// The aquarium scene when "Aquarium" is current; empty otherwise.
engine::Ref<AquariumScene> currentAquariumScene();
// The scene manager's current UI when it is the play HUD, whatever the scene's name; else empty.
engine::Ref<UIPlayScene> currentPlayUI();
// The current play scene's fishing manager; empty outside Play or without one.
engine::Ref<FishingManager> currentFishingManager();
// The rig's player in the current play scene; nullptr outside Play (within a call).
Player* currentPlayer();
// The rig's hook in the current play scene; nullptr outside Play or without a hook (within a call).
FishHook* currentFishHook();

}  // namespace tidewake

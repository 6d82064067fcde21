#pragma once
// The aquarium scene's HUD, built under its UI root with every authored reference and binding.
// Controls are named for the players and tools that look for them: "BtnExit", "BtnShop",
// "BtnCollect", "BtnFeed", "BtnShowOrHide", "BtnExpand"; each slot is a
// "UIAquariumFishLayoutGroupItem" button.

#include "engine/core/Ref.h"
#include "game/windows/aquarium/UIAquariumScene.h"

namespace tidewake::content {

// Template path of the slot list's item.
inline constexpr const char* kAquariumFishItemPath = "UI/Aquarium/UIAquariumFishLayoutGroupItem";

// Builds the HUD's parts under the UI root and sets ui's references.
void buildAquariumHud(engine::Ref<UIAquariumScene> ui);

}  // namespace tidewake::content

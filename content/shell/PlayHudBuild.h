#pragma once
// The play scene's HUD, built under its UI root with every authored reference and binding.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/windows/hud/UIAreaTitle.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake::content {

// Template paths of the HUD lists' items and of the chest opening.
inline constexpr const char* kQuestMiniItemPath = "UI/Play/UIQuestMiniLayoutGroupItem";
inline constexpr const char* kEquippedItemPath = "UI/Play/UIEquippedOptionItemLayoutGroupItem";
inline constexpr const char* kSilverChestIconPath = "UI/Play/UIPlayChestNotificatorItemSilver";
inline constexpr const char* kGoldChestIconPath = "UI/Play/UIPlayChestNotificatorItemGold";
// The quest entry's small fish card (registered with the windows' fish card, at this scale of it)
// and the height of its row.
inline constexpr const char* kQuestFishCardPath = "UI/Item/UIFishLayoutGroupItem/UIFishLayoutGroupItemMini";
inline constexpr float kQuestFishCardScale = 0.4f;
inline constexpr float kQuestFishRowHeight = 80.0f;
// Seconds of the title art's animation and of an area title's.
inline constexpr float kTitleAnimationTime = 7.5f;
inline constexpr float kAreaTitleAnimationTime = 2.5f;
// Seconds of the chest opening animation.
inline constexpr float kChestOpenTime = 1.5f;

// Builds the HUD's parts under the UI root and sets ui's references.
void buildPlayHud(engine::Ref<UIPlayScene> ui);

// What the play and aquarium HUDs share: the main canvas stretched over the UI root (its
// raycaster and canvas group on it), and the area title with its one-shot animation.
engine::Ref<engine::Canvas> makeMainCanvas(engine::Ref<engine::SceneObject> uiRoot);
engine::Ref<UIAreaTitle> buildAreaTitle(engine::Ref<engine::SceneObject> uiRoot);

}  // namespace tidewake::content

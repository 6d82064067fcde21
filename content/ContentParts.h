#pragma once
// The registration function of each area of content, called in order by registerAll().

#include <string_view>

namespace tidewake::content {

// The front scene of the build list (agreement panel and start advertisement).
inline constexpr std::string_view FrontSceneName = "Agreement";

// Shell: service objects (resource and sound managers) and the pooled templates with the pool list.
void registerShellManagerTemplates();
void registerShellPoolTemplates();
// Shell: the dialog, update-offer and toast windows.
void registerShellWindowTemplates();
// Windows: the hold, the sale confirmation and the fish information window, with the fish card.
void registerCarryWindowTemplates();
// Windows: the catch-result windows (landed fish, lost bait, bait tips).
void registerCatchWindowTemplates();
// The shop, gear box, upgrade, book and map windows and their cards.
void registerShopWindowTemplates();
void registerUpgradeWindowTemplates();
void registerBookWindowTemplates();
// Shaders of the sea maps' materials (added again on every call: the engine's reset drops them).
void registerFishingShaders();
// Shell: the scene overlay and the wait overlay.
void registerLoadingTemplates();
// Shell: the play HUD's list items and chest icons, and the chest opening.
void registerPlayHudTemplates();
// Sea map days: "Map/Day/Day01".."Day04".
void registerDayTemplates();
// Sea map backgrounds with their parallax layers: "Map/BgMap/BgMap01".."BgMap04".
void registerBgMapTemplates();
// The fishing rig's boat and angler models, the rig and the play camera.
void registerRigTemplates();
// One template per fish of the design tables: "Fish/<file name>".
void registerFishTemplates();
// Sea field maps with their fish and chests, the aquarium field map and the chest templates.
void registerFieldMapTemplates();
// Windows: the shop's gear cards (boat, crew, option item).
void registerGearListTemplates();
// Windows: buy, not-enough-gold, chest and daily-gift windows.
void registerBuyWindowTemplates();
// Windows: pause, options and rating windows, and the debug panel "UI/Cheat/UICheat".
void registerSystemWindowTemplates();
// The tutorial steps under "Tutorial/" and the skip window.
void registerTutorialTemplates();
// The aquarium HUD's fish slot.
void registerAquariumTemplates();

// The build list: the front scene first, then "Start" and the rest of the game's scenes.
void registerGameScenes();

}  // namespace tidewake::content

#pragma once
// Sprite names looked up through the game's resource manager.

#include <string_view>

namespace tidewake::eSprite {

inline constexpr std::string_view IconRod = "icon_item_carbonrod";
inline constexpr std::string_view IconReel = "icon_item_ironreel";
inline constexpr std::string_view IconFishLine = "icon_item_carbonline";
inline constexpr std::string_view IconStarOn = "icon_star";
inline constexpr std::string_view IconStarOff = "icon_star_off";

}  // namespace tidewake::eSprite

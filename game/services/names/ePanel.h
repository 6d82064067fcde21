// Names: scenes, windows, panels, sprites, tags, shader properties.
#pragma once
// Panel template paths.

#include <string_view>

namespace tidewake::ePanel {

inline constexpr std::string_view ChestOpen = "UI/ChestOpen/UIChestOpen";

}  // namespace tidewake::ePanel

#pragma once
// The scene names, as the build's scene list names them.

#include <string_view>

namespace tidewake::eScene {

inline constexpr std::string_view Start = "Start";
inline constexpr std::string_view Logo = "Logo";
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view MapEditor = "MapEditor";
inline constexpr std::string_view LoadData = "LoadData";
inline constexpr std::string_view Aquarium = "Aquarium";
inline constexpr std::string_view LoadMap = "LoadMap";

}  // namespace tidewake::eScene

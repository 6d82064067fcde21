#pragma once
// Material property names of the scenery, the hook's bait and the water.

#include <string_view>

namespace tidewake::eShaderPropertyName {

inline constexpr std::string_view Color = "_Color";
inline constexpr std::string_view Color1 = "_Color1";
inline constexpr std::string_view Color2 = "_Color2";
inline constexpr std::string_view Power = "_Power";
inline constexpr std::string_view WaterColorGradientStart = "_WaterColorGradientStart";
inline constexpr std::string_view WaterColorGradientEnd = "_WaterColorGradientEnd";

}  // namespace tidewake::eShaderPropertyName

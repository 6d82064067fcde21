#pragma once
// The names of the pools the code asks for: the file names of their templates' paths.

#include <string_view>

namespace tidewake::ePool {

inline constexpr std::string_view UITriggerTextEffect = "UITriggerTextEffect";
inline constexpr std::string_view UITriggerDontMoveTextEffect = "UITriggerDontMoveTextEffect";
inline constexpr std::string_view WaterSplashEffect = "WaterSplashEffect";
inline constexpr std::string_view ChestGetEffect = "ChestGetEffect";
inline constexpr std::string_view ExclamationEffect = "ExclamationEffect";
inline constexpr std::string_view QuestionEffect = "QuestionEffect";
inline constexpr std::string_view UIChestGainItem = "UIChestGainItem";
inline constexpr std::string_view DisappearEffect = "DisappearEffect";
inline constexpr std::string_view FeedEffect = "FeedEffect";
inline constexpr std::string_view TapEffect = "TapEffect";

}  // namespace tidewake::ePool

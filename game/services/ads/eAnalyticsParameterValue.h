/*
 * Defines string constants whose text equals their identifier, so renaming one means changing
 * both. Being inline constexpr, they can be included in many source files and still be one entity
 * each, and the views point at literals that live as long as the process.
 */
#pragma once
// Analytics values of the rewarded advertisements (read by nothing).

#include <string_view>

namespace tidewake::eAnalyticsParameterValue {

inline constexpr std::string_view AdsRewardChestOpen = "AdsRewardChestOpen";
inline constexpr std::string_view AdsRewardShopFreeGold = "AdsRewardShopFreeGold";
inline constexpr std::string_view AdsRewardFeed = "AdsRewardFeed";
inline constexpr std::string_view AdsRewardFishnetSell = "AdsRewardFishnetSell";
inline constexpr std::string_view AdsRewardExpandAquariumSlot = "AdsRewardExpandAquariumSlot";
inline constexpr std::string_view AdsRewardBaitRecovery = "AdsRewardBaitRecovery";
inline constexpr std::string_view AdsRewardQuestSkip = "AdsRewardQuestSkip";
inline constexpr std::string_view AdsRewardQuestComplete = "AdsRewardQuestComplete";
inline constexpr std::string_view AdsRewardUpgrade = "AdsRewardUpgrade";

}  // namespace tidewake::eAnalyticsParameterValue

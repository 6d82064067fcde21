#pragma once
// Analytics names (read by nothing).

#include <string_view>

namespace tidewake::eAnalyticsParameter {

inline constexpr std::string_view AdsReward = "AdsReward";

}  // namespace tidewake::eAnalyticsParameter

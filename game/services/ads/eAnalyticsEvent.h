#pragma once
// Analytics names (read by nothing).

#include <string_view>

namespace tidewake::eAnalyticsEvent {

inline constexpr std::string_view EventAds = "EventAds";

}  // namespace tidewake::eAnalyticsEvent

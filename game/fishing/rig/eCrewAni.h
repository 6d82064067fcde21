#pragma once
// Animation and event names of the angler's skeleton.

#include <string_view>

namespace tidewake {

namespace eCrewAni {
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Casting = "casting";
inline constexpr std::string_view Hook = "hook";
inline constexpr std::string_view Reeling = "reeling";
}  // namespace eCrewAni

namespace eCrewAniEvent {
inline constexpr std::string_view Casting = "casting";
}  // namespace eCrewAniEvent

}  // namespace tidewake

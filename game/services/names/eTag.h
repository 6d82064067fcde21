#pragma once
// Object tags the code and the authored scenes meet on.

#include <string_view>

namespace tidewake::eTag {

// The window manager's canvas.
inline constexpr std::string_view RootCanvas = "RootCanvas";
// Trigger tests against the hook.
inline constexpr std::string_view Hook = "Hook";
// Trigger tests against the boat.
inline constexpr std::string_view Boat = "Boat";

}  // namespace tidewake::eTag

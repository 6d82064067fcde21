#pragma once

#include <cstdint>

namespace tidewake {

// The area whose title the play HUD shows.
enum class eAreaType : int32_t { Port = 0, Sea = 1, Aquarium = 2 };

}  // namespace tidewake

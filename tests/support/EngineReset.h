#pragma once
// Puts every engine global back to its start state: destroys all objects and routines without
// running hooks, resets time and input, seeds the shared random source. Registered templates
// stay (content registers them once per process; tests use ScopedTemplate).

#include <cstdint>

namespace testing_support {

inline constexpr uint32_t DefaultSeed = 12345;

void resetEngine(uint32_t seed = DefaultSeed);

}  // namespace testing_support

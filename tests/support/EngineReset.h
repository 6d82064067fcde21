#pragma once
// Puts every engine global back to its start state: destroys all objects and routines without
// running hooks, resets time and input, seeds the shared random source, fixes the wall clock at
// fakeClockStart() (tests advance it with WallClock::advance). Registered templates
// stay (content registers them once per process; tests use ScopedTemplate).

#include <cstdint>

#include "engine/text/DateTime.h"

namespace testing_support {

inline constexpr uint32_t kDefaultSeed = 12345;
// Where the fake wall clock stands at the start of each test (local naive time).
inline engine::DateTime fakeClockStart() { return engine::DateTime(2024, 6, 1, 12, 0, 0); }

void resetEngine(uint32_t seed = kDefaultSeed);

}  // namespace testing_support

#include "tests/support/EngineReset.h"

#include "engine/core/Random.h"
#include "engine/core/StateRegistry.h"
#include "engine/text/WallClock.h"
#include "engine/prefs/Preferences.h"

namespace testing_support {

void resetEngine(uint32_t seed) {
    // Every facility (and every layer above) resets its own state, in the order they declare.
    engine::StateRegistry::resetAll();
    // Then what a test session starts from: a seeded random source, the fake wall clock and an
    // empty in-memory preference store.
    engine::Random::setSeed(seed);
    engine::WallClock::setFixed(fakeClockStart());
    engine::Preferences::useMemory();
}

}  // namespace testing_support

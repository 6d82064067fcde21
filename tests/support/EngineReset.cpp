#include "tests/support/EngineReset.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace testing_support {

void resetEngine(uint32_t seed) {
    // Routine frames first: they may hold Refs into the world, never the other way round.
    engine::RoutineScheduler::reset();
    engine::World::reset();
    engine::Time::reset();
    engine::Input::reset();
    engine::Random::setSeed(seed);
    engine::WallClock::reset();
    engine::WallClock::setFixed(fakeClockStart());
}

}  // namespace testing_support

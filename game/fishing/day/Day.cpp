// The day's clock and what changes with it.
#include "game/fishing/day/Day.h"

#include "engine/core/World.h"

namespace tidewake {

void Day::Dispose(bool disposing) {
    if (disposing) engine::World::destroy(sceneObject());
}

}  // namespace tidewake

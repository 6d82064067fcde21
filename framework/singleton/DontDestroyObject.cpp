/*
 * Marks its scene object on waking, so it outlives scene loads.
 */
#include "framework/singleton/DontDestroyObject.h"

#include "engine/core/World.h"

namespace Zelkor {

void DontDestroyObject::onAwake() { engine::World::markKeepAlive(engine::Ref<engine::Component>(this)); }

}  // namespace Zelkor

/*
 * Tears down a boat model on a disposing call: base class first, then the scene object itself.
 */
#include "game/fishing/rig/BoatModel.h"

#include "engine/core/World.h"

namespace tidewake {

void BoatModel::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    if (disposing) engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

}  // namespace tidewake

#include "framework/singleton/DisposableBehaviour.h"

#include "engine/core/World.h"

namespace Zelkor {

void DisposableBehaviour::destroy(engine::Ref<DisposableBehaviour> behaviour) {
    DisposableBehaviour* target = behaviour.get();
    // A destroy asked earlier this frame has already disposed it.
    if (!target || target->isDestroyPending()) return;
    engine::Ref<engine::SceneObject> object(&target->sceneObject());
    target->Dispose(true);
    engine::World::destroy(object);
}

}  // namespace Zelkor

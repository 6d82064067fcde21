#include "framework/singleton/DisposableBehaviour.h"

#include "engine/core/World.h"

namespace Zelkor {

void DisposableBehaviour::destroy(engine::Ref<DisposableBehaviour> behaviour) {
    DisposableBehaviour* target = behaviour.get();
    // Pending destroys still hold the target: only a gone one is already destroyed.
    if (!target) return;
    engine::Ref<engine::SceneObject> object(&target->sceneObject());
    if (!target->m_disposedByDestroy) {
        target->m_disposedByDestroy = true;
        target->Dispose(true);
    }
    engine::World::destroy(object);
}

}  // namespace Zelkor

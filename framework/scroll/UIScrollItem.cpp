/*
 * Passes each Dispose call to the base but asks for the object's destruction only once.
 */
#include "framework/scroll/UIScrollItem.h"

#include "engine/core/World.h"

namespace Zelkor {

void UIScrollItem::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    if (!disposing || m_isDestroyed) return;
    // Set before the destroy call, so a Dispose reached from there stops above.
    m_isDestroyed = true;
    engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

}  // namespace Zelkor

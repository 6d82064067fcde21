/*
 * Stores the owning list from the record at set-up, and on disposal destroys the whole scene
 * object, not just this component.
 */
#include "game/windows/layout/UILayoutGroupItem.h"

#include "engine/core/World.h"

namespace tidewake {

void UILayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    if (createData) m_parent = createData->parent;
}

void UILayoutGroupItem::Dispose(bool disposing) {
    Zelkor::DisposableBehaviour::Dispose(disposing);
    if (disposing) engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

}  // namespace tidewake

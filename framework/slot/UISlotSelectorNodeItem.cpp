/*
 * Places a reel item under its buffer parent with neutral local values, and sends it back there,
 * inactive, once a cell gives it up.
 */
#include "framework/slot/UISlotSelectorNodeItem.h"

#include "engine/core/math/Quaternion.h"

namespace Zelkor {

namespace {
void placeUnder(engine::Transform& item, engine::Transform* parent) {
    item.setParent(parent, true);
    item.setLocalPosition(engine::Vector3::zero());
    item.setLocalScale({1.0f, 1.0f, 1.0f});
    item.setLocalRotation(engine::Quaternion::identity());
}
}  // namespace

void UISlotSelectorNodeItem::initialize(engine::Ref<engine::Transform> parent, int32_t bufferIndex) {
    (void)bufferIndex;
    setParent(parent);
}

void UISlotSelectorNodeItem::setParent(engine::Ref<engine::Transform> parent) {
    m_parent = parent;
    placeUnder(transform(), parent.get());
}

void UISlotSelectorNodeItem::release() {
    // Cleared before the parent check, so an item without a parent also stops naming a cell.
    m_node = {};
    engine::Transform* parent = m_parent.get();
    if (!parent) return;
    transform().setParent(parent, true);
    sceneObject().setActive(false);
}

}  // namespace Zelkor

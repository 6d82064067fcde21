#include "framework/slot/UISlotSelectorNode.h"

#include "engine/core/math/Quaternion.h"

namespace Zelkor {

void UISlotSelectorNode::setItem(engine::Ref<UISlotSelectorNodeItem> item) {
    // Only an item this cell still shows is its own to give up.
    UISlotSelectorNodeItem* current = m_item.get();
    if (current && current->m_node.get() != this) current = nullptr;
    UISlotSelectorNodeItem* next = item.get();
    m_item = {};
    if (next && next == current) {
        show(*next);
        return;
    }
    UISlotSelectorNode* previous = next ? next->m_node.get() : nullptr;
    if (previous == this) previous = nullptr;
    // The cyclic buffer can hand out an item another cell shows: that cell gets this cell's
    // item in exchange, so no cell goes blank and no item shows twice.
    if (previous) {
        previous->m_item = {};
        if (current) previous->show(*current);
    } else if (current) {
        current->release();
    }
    if (next) show(*next);
}

void UISlotSelectorNode::show(UISlotSelectorNodeItem& item) {
    engine::Transform& t = item.transform();
    t.setParent(&transform(), true);
    t.setLocalPosition(engine::Vector3::zero());
    t.setLocalScale({1.0f, 1.0f, 1.0f});
    t.setLocalRotation(engine::Quaternion::identity());
    item.sceneObject().setActive(true);
    item.m_node = engine::Ref<UISlotSelectorNode>(this);
    m_item = engine::Ref<UISlotSelectorNodeItem>(&item);
}

void UISlotSelectorNode::replaceItem(engine::Ref<UISlotSelectorNodeItem> item) {
    if (UISlotSelectorNodeItem* shown = m_item.get()) shown->copy(item);
}

}  // namespace Zelkor

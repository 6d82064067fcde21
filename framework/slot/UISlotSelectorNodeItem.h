#pragma once
// Base of what a slot-reel cell shows: one copy of the reel's item template. While no cell
// shows it, it waits inactive under its buffer parent. Subclasses copy another item's look.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Zelkor {

class UISlotSelectorNode;

class UISlotSelectorNodeItem : public engine::Behaviour {
public:
    // setParent(parent); bufferIndex is for subclasses.
    virtual void initialize(engine::Ref<engine::Transform> parent, int32_t bufferIndex);
    // Takes the look of item; empty in the base.
    virtual void copy(engine::Ref<UISlotSelectorNodeItem> item) { (void)item; }

    // Stores parent and places the item under it (local position 0, scale 1, no rotation).
    void setParent(engine::Ref<engine::Transform> parent);
    // Back under the parent, inactive.
    void release();

    // The cell showing the item; empty while it waits.
    engine::Ref<UISlotSelectorNode> node() const { return m_node; }

private:
    friend class UISlotSelectorNode;

    engine::Ref<engine::Transform> m_parent;
    engine::Ref<UISlotSelectorNode> m_node;
};

}  // namespace Zelkor

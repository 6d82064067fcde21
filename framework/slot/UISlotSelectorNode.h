#pragma once
// One visible cell of a slot reel and the item it shows. An item shows in one cell at a time:
// a cell taking an item another cell shows gives that cell its own item in exchange.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/slot/UISlotSelectorNodeItem.h"

namespace Zelkor {

class UISlotSelectorNode : public engine::Behaviour {
public:
    // Releases the current item, then shows item (placed under the cell, local resets, active).
    // An empty item leaves the cell empty.
    void setItem(engine::Ref<UISlotSelectorNodeItem> item);
    // The shown item takes item's look; nothing without a shown item.
    void replaceItem(engine::Ref<UISlotSelectorNodeItem> item);

    engine::Ref<UISlotSelectorNodeItem> nodeItem() const { return m_item; }

private:
    void show(UISlotSelectorNodeItem& item);

    engine::Ref<UISlotSelectorNodeItem> m_item;
};

}  // namespace Zelkor

#pragma once
// The copies of a slot reel's item template, shuffled once, handed out in turn and cyclically.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/slot/UISlotSelectorNodeItem.h"

namespace Zelkor {

class UISlotSelectorNodeItemBuffer {
public:
    using InstanceNodeItem = std::function<engine::Ref<UISlotSelectorNodeItem>()>;

    // bufferCount copies made by instanceNodeItem, each initialised under a new "Buffers"
    // object of the selector and deactivated, then shuffled with the engine's random source.
    // Copies that could not be made are left out.
    void makeNodeItems(engine::Behaviour& selector, const InstanceNodeItem& instanceNodeItem, int32_t bufferCount);
    // "Buffers": a rectangle under the selector, local resets.
    static engine::Ref<engine::Transform> makeParent(engine::Behaviour& selector);
    // The next copy, wrapping to the first after the last; empty when there are none.
    engine::Ref<UISlotSelectorNodeItem> pop();

    const std::vector<engine::Ref<UISlotSelectorNodeItem>>& nodeItems() const { return m_nodeItems; }

private:
    std::vector<engine::Ref<UISlotSelectorNodeItem>> m_nodeItems;
    std::size_t m_popIndex = 0;
};

}  // namespace Zelkor

/*
 * Fills a pool of item copies under one shared parent object, mixes their order once, then deals
 * them out in rounds. Dealing moves only m_popIndex: a copy stays in the pool while a cell shows
 * it and comes up again one round later. makeNodeItems has to run first, since pop on an unfilled
 * pool gives an empty Ref.
 */
#include "framework/slot/UISlotSelectorNodeItemBuffer.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/ui/RectTransform.h"

namespace Zelkor {

void UISlotSelectorNodeItemBuffer::makeNodeItems(engine::Behaviour& selector, const InstanceNodeItem& instanceNodeItem,
                                                 int32_t bufferCount) {
    const engine::Ref<engine::Transform> parent = makeParent(selector);
    for (int32_t bufferIndex = 0; bufferIndex < bufferCount; ++bufferIndex) {
        engine::Ref<UISlotSelectorNodeItem> item = instanceNodeItem ? instanceNodeItem() : engine::Ref<UISlotSelectorNodeItem>();
        // bufferIndex counts attempts, not stored places: if the second of three copies fails, the
        // others keep 0 and 2.
        if (!item) continue;
        item->initialize(parent, bufferIndex);
        item->sceneObject().setActive(false);
        m_nodeItems.push_back(item);
    }
    const auto count = static_cast<int32_t>(m_nodeItems.size());
    // Swapping only reorders, so each copy stays in the pool exactly once.
    for (int32_t i = 0; i < count; ++i)
        std::swap(m_nodeItems[static_cast<std::size_t>(i)],
                  m_nodeItems[static_cast<std::size_t>(engine::Random::range(0, count))]);
}

engine::Ref<engine::Transform> UISlotSelectorNodeItemBuffer::makeParent(engine::Behaviour& selector) {
    engine::Ref<engine::SceneObject> buffers = engine::World::createObject<engine::RectTransform>("Buffers");
    engine::Transform& t = buffers->transform();
    t.setParent(&selector.transform(), true);
    t.setLocalPosition(engine::Vector3::zero());
    t.setLocalScale({1.0f, 1.0f, 1.0f});
    t.setLocalRotation(engine::Quaternion::identity());
    return engine::Ref<engine::Transform>(&t);
}

engine::Ref<UISlotSelectorNodeItem> UISlotSelectorNodeItemBuffer::pop() {
    // Also keeps the modulo below from dividing by zero.
    if (m_nodeItems.empty()) return {};
    if (m_popIndex >= m_nodeItems.size()) m_popIndex = 0;
    engine::Ref<UISlotSelectorNodeItem> item = m_nodeItems[m_popIndex];
    // With three copies the index runs 0, 1, 2, 0.
    m_popIndex = (m_popIndex + 1) % m_nodeItems.size();
    return item;
}

}  // namespace Zelkor

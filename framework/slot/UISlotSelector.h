#pragma once
// A slot-machine reel for UI: a column of cells under a mask scrolls down, speeds up, runs at
// top speed for a while, slows down and stops with the chosen item in the centre cell, then
// calls back. Cells show copies of one item template in turn from a shuffled buffer.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "framework/slot/UISlotSelectorNode.h"
#include "framework/slot/UISlotSelectorNodeItem.h"
#include "framework/slot/UISlotSelectorNodeItemBuffer.h"
#include "framework/state/StateFunction.h"
#include "framework/time/UpdateTimer.h"

namespace Zelkor {

class UISlotSelector : public engine::Behaviour {
public:
    enum class eStep : int32_t { None = 0, Acceleration = 1, Constant = 2, Deceleration = 3, Select = 4 };
    using SelectCallback = std::function<void()>;

    // Makes the item copies, lays the cells out (the middle one at y = 0) and waits idle.
    void initialize(engine::Ref<engine::SceneObject> nodeItemTemplate);
    // Spins and lands on selectNodeItem's look; selectCallback runs once when the reel stops.
    // A new run during a spin starts again from rest. With a non-positive acceleration or top
    // speed the reel stops at once where it is (reported).
    void run(engine::Ref<UISlotSelectorNodeItem> selectNodeItem, SelectCallback selectCallback);
    // One step of the machine, once a frame.
    void onUpdate() override { m_stateFunction.update(); }

    bool isRunning() const { return m_stateFunction.curType() > static_cast<int32_t>(eStep::None); }
    // The running step; None while idle (and before initialize).
    eStep step() const { return isRunning() ? static_cast<eStep>(m_stateFunction.curType()) : eStep::None; }
    // The cell that stops in the centre; empty until one is chosen.
    engine::Ref<UISlotSelectorNode> selectNode() const { return m_selectNode; }
    // The cells top first, as they stand now.
    const std::vector<engine::Ref<UISlotSelectorNode>>& ring() const { return m_maskNodeLinkedList; }
    float speed() const { return m_v; }
    engine::Vector2 nodeSize() const { return m_nodeSize; }
    engine::Vector3 lastNodePos() const { return m_lastNodePos; }
    const UISlotSelectorNodeItemBuffer& buffer() const { return m_nodeItemBuffer; }

    // Moves every cell down by offsetY until the first that passes the lowest slot, which wraps
    // to the top (with isChangeLast showing the next buffered item) and ends the step.
    void move(float offsetY, bool isChangeLast);

    // Authored: the cells and the tuning.
    std::vector<engine::Ref<UISlotSelectorNode>> m_maskNodeList;
    int32_t m_bufferCount = 5;
    float m_initA = 0.1f;              // local units per second squared
    float m_maxV = 1.0f;               // local units per second
    float m_constantStepTime = 2.0f;   // seconds at top speed
    float m_decelerationThrashHold = 100.0f;

private:
    engine::Ref<UISlotSelectorNodeItem> instanceNodeItem();
    void makeMaskLinkedList();
    void setMaskLinkedListItems();
    void getNodeSize();
    void setMaskLinkedListItemsPosition();
    void initStateFunction();
    void findSelectNode();
    void finish();
    void setCase(eStep step) { m_stateFunction.setCase(static_cast<int32_t>(step)); }

    std::vector<engine::Ref<UISlotSelectorNode>> m_maskNodeLinkedList;
    float m_a = 0.0f;
    float m_v = 0.0f;
    UpdateTimer m_constantTimer;
    engine::Vector2 m_nodeSize;
    engine::Vector3 m_lastNodePos;
    engine::Ref<UISlotSelectorNode> m_selectNode;
    StateFunction m_stateFunction;
    UISlotSelectorNodeItemBuffer m_nodeItemBuffer;
    engine::Ref<UISlotSelectorNodeItem> m_selectNodeItem;
    SelectCallback m_selectCallback;
    engine::Ref<engine::SceneObject> m_nodeItemTemplate;
    bool m_statesMade = false;
};

}  // namespace Zelkor

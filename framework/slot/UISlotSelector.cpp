/*
 * Drives a reel of cells through a state machine: speed up, hold top speed, brake, then bring one
 * cell to y = 0. initialize() builds the ring, ordered top to bottom, and the steps; run() starts
 * a spin, and the per-frame update changes the speed m_v and passes the distance to move(). Cells
 * only travel down, and one that reaches the lowest slot is put back on top. On entering the last
 * step, findSelectNode() picks the landing cell and gives it the wanted look, and finish() returns
 * the machine to idle and calls back.
 */
#include "framework/slot/UISlotSelector.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Templates.h"
#include "engine/ui/RectTransform.h"
#include "framework/console/Console.h"

namespace Zelkor {

namespace {
float localY(const engine::Ref<UISlotSelectorNode>& node) {
    const UISlotSelectorNode* n = node.get();
    return n ? n->transform().localPosition().y : 0.0f;
}
}  // namespace

// The order matters: the buffer must be filled before cells pop items from it, and the ring must
// exist before its front cell is measured and the cells are spaced by that size.
void UISlotSelector::initialize(engine::Ref<engine::SceneObject> nodeItemTemplate) {
    m_nodeItemTemplate = nodeItemTemplate;
    m_nodeItemBuffer.makeNodeItems(*this, [this] { return instanceNodeItem(); }, m_bufferCount);
    makeMaskLinkedList();
    setMaskLinkedListItems();
    getNodeSize();
    setMaskLinkedListItemsPosition();
    initStateFunction();
    setCase(eStep::None);
}

engine::Ref<UISlotSelectorNodeItem> UISlotSelector::instanceNodeItem() {
    if (!m_nodeItemTemplate) return {};
    engine::Ref<engine::SceneObject> copy = engine::instantiate(m_nodeItemTemplate);
    return copy ? copy->getComponent<UISlotSelectorNodeItem>() : engine::Ref<UISlotSelectorNodeItem>();
}

// Inserting at the front reverses the authored order: {A, B, C} becomes C, B, A, with C on top.
// Empty references are dropped here, so the loops over the ring use its cells without a test.
void UISlotSelector::makeMaskLinkedList() {
    m_maskNodeLinkedList.clear();
    for (const auto& node : m_maskNodeList)
        if (node) m_maskNodeLinkedList.insert(m_maskNodeLinkedList.begin(), node);
}

void UISlotSelector::setMaskLinkedListItems() {
    for (const auto& node : m_maskNodeLinkedList) node->setItem(m_nodeItemBuffer.pop());
}

void UISlotSelector::getNodeSize() {
    m_nodeSize = {0.0f, 0.0f};
    if (m_maskNodeLinkedList.empty()) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&m_maskNodeLinkedList.front()->transform());
    if (rect) m_nodeSize = rect->rect().size();
}

void UISlotSelector::setMaskLinkedListItemsPosition() {
    // The integer division puts the middle cell at 0: five cells of height 100 get 200, 100, 0,
    // -100, -200, and four get 200, 100, 0, -100. The last position is kept as the fixed line at
    // which move() wraps a cell.
    float y = m_nodeSize.y * static_cast<float>(m_maskNodeLinkedList.size() / 2);
    for (const auto& node : m_maskNodeLinkedList) {
        node->transform().setLocalPosition({0.0f, y, 0.0f});
        y -= m_nodeSize.y;
    }
    if (!m_maskNodeLinkedList.empty()) m_lastNodePos = m_maskNodeLinkedList.back()->transform().localPosition();
}

void UISlotSelector::initStateFunction() {
    if (m_statesMade) return;  // a second initialize keeps the cases of the first
    m_statesMade = true;
    m_stateFunction.addCase(static_cast<int32_t>(eStep::None), {});
    m_stateFunction.addCase(static_cast<int32_t>(eStep::Acceleration),
                            {[this](const Args&) {
                                 m_a = m_initA;
                                 m_v = 0.0f;
                             },
                             [this] {
                                 const float dt = engine::Time::deltaTime();
                                 m_v += m_a * dt;
                                 // Clamped so that the next step runs at exactly the top speed. An
                                 // acceleration of 0.1 reaches a top speed of 1 after 10 seconds.
                                 if (m_v >= m_maxV) {
                                     m_v = m_maxV;
                                     setCase(eStep::Constant);
                                 }
                                 move(m_v * dt, false);
                             },
                             {}});
    m_stateFunction.addCase(static_cast<int32_t>(eStep::Constant),
                            {[this](const Args&) { m_constantTimer.initialize(m_constantStepTime, false); },
                             [this] {
                                 const float dt = engine::Time::deltaTime();
                                 if (m_constantTimer.update(dt)) setCase(eStep::Deceleration);
                                 // Only this step passes true, so wrapped cells take new items at
                                 // top speed and keep theirs in the other steps.
                                 move(m_v * dt, true);
                             },
                             {}});
    m_stateFunction.addCase(static_cast<int32_t>(eStep::Deceleration),
                            {{},
                             [this] {
                                 const float dt = engine::Time::deltaTime();
                                 m_v -= m_a * dt;
                                 // Braking ends at the threshold, not at zero, because the Select
                                 // step goes on with the speed left here. From 1000 with an
                                 // acceleration of 500 and a threshold of 100, it takes about 1.8
                                 // seconds.
                                 if (m_decelerationThrashHold >= m_v) {
                                     setCase(eStep::Select);
                                     return;
                                 }
                                 move(m_v * dt, false);
                             },
                             {}});
    m_stateFunction.addCase(static_cast<int32_t>(eStep::Select),
                            {[this](const Args&) { findSelectNode(); },
                             [this] {
                                 if (!m_selectNode) {
                                     finish();
                                     return;
                                 }
                                 const float y = localY(m_selectNode);
                                 float step = m_v * engine::Time::deltaTime();
                                 // Without speed the reel would never arrive: it lands now.
                                 if (!(step > 0.0f) || y - step <= 0.0f) {
                                     finish();
                                     step = y;
                                 }
                                 move(step, false);
                             },
                             {}});
}

void UISlotSelector::run(engine::Ref<UISlotSelectorNodeItem> selectNodeItem, SelectCallback selectCallback) {
    m_selectNodeItem = selectNodeItem;
    m_selectCallback = std::move(selectCallback);
    if (!m_statesMade) {
        Console::error("UISlotSelector {0}: run before initialize", sceneObject().name());
        initStateFunction();
    }
    // Written as a negated test so that NaN is caught too. With m_v at 0, the Select step brings
    // its cell to the centre in a single move.
    if (!(m_initA > 0.0f) || !(m_maxV > 0.0f)) {
        Console::warning("UISlotSelector {0}: acceleration {1} and top speed {2} must be positive; the reel stops",
                         sceneObject().name(), m_initA, m_maxV);
        m_v = 0.0f;
        setCase(eStep::Select);
        return;
    }
    setCase(eStep::Acceleration);
}

void UISlotSelector::finish() {
    // Idle is set before the callback, so that a run() made inside it is not overwritten.
    setCase(eStep::None);
    // A copy: the callback may start the next spin.
    const SelectCallback callback = m_selectCallback;
    if (callback) callback();
}

void UISlotSelector::move(float offsetY, bool isChangeLast) {
    for (std::size_t i = 0; i < m_maskNodeLinkedList.size(); ++i) {
        // Held by value, because the erase and insert below shift the vector's elements.
        const engine::Ref<UISlotSelectorNode> node = m_maskNodeLinkedList[i];
        engine::Transform& t = node->transform();
        const engine::Vector3 p = t.localPosition();
        // With height 100 and the lowest slot at -200, a cell at -160 moved by 50 would reach
        // -210, so it wraps. The front cell has already moved, say to 190, and the wrapped one
        // goes to 290, which keeps the spacing. One call wraps at most one cell.
        if (m_lastNodePos.y >= p.y - offsetY) {
            const engine::Vector3 top = m_maskNodeLinkedList.front()->transform().localPosition();
            t.setLocalPosition({top.x, top.y + m_nodeSize.y, top.z});
            if (isChangeLast) node->setItem(m_nodeItemBuffer.pop());
            m_maskNodeLinkedList.erase(m_maskNodeLinkedList.begin() + static_cast<std::ptrdiff_t>(i));
            m_maskNodeLinkedList.insert(m_maskNodeLinkedList.begin(), node);
            return;
        }
        t.setLocalPosition({p.x, p.y - offsetY, p.z});
    }
}

void UISlotSelector::findSelectNode() {
    m_selectNode = {};
    for (std::size_t i = 0; i < m_maskNodeLinkedList.size(); ++i) {
        const float y = localY(m_maskNodeLinkedList[i]);
        // Cells only move down, so the one above the first match is chosen, as it has yet to reach
        // the centre. With cells at 240, 140, 40, -60 and height 100, the match is 40 and the
        // choice is 140. A match at the top has none above it and is taken itself.
        if (-m_nodeSize.y < y && y < m_nodeSize.y) {
            m_selectNode = m_maskNodeLinkedList[i > 0 ? i - 1 : i];
            break;
        }
    }
    if (UISlotSelectorNode* node = m_selectNode.get()) node->replaceItem(m_selectNodeItem);
    // The landing look has been copied (or had no cell to go to): its object is done.
    if (m_selectNodeItem) engine::World::destroy(engine::Ref<engine::SceneObject>(&m_selectNodeItem->sceneObject()));
    m_selectNodeItem = {};
}

}  // namespace Zelkor

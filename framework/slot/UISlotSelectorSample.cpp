/*
 * Connects a button to a reel. Start gives the reel its template; each press then makes an
 * inactive copy and passes it to run, together with the callback that unlocks the button.
 */
#include "framework/slot/UISlotSelectorSample.h"

#include "engine/core/math/Quaternion.h"
#include "engine/resources/Templates.h"
#include "framework/console/Console.h"

namespace Zelkor {

void UISlotSelectorSample::onAwake() {
    if (engine::Button* button = m_changeButton.get()) {
        const engine::Ref<UISlotSelectorSample> self(this);
        // The listener looks the object up through its Ref on each click and does nothing once it
        // is gone.
        button->onClick().addListener([self] {
            if (UISlotSelectorSample* sample = self.get()) sample->onChange();
        });
    }
}

void UISlotSelectorSample::onStart() {
    if (UISlotSelector* selector = m_selector.get()) selector->initialize(m_nodeItemTemplate);
}

void UISlotSelectorSample::onChange() {
    UISlotSelector* selector = m_selector.get();
    Console::assert_(selector != nullptr, "m_selector is null");
    // Checked before the button is disabled, so returning here leaves it usable.
    if (!selector || !m_nodeItemTemplate) return;
    if (engine::Button* button = m_changeButton.get()) button->setInteractable(false);
    engine::Ref<engine::SceneObject> copy = engine::instantiate(m_nodeItemTemplate, &transform());
    // Stays empty if the copy fails or lacks the component; run is still called, because its
    // callback re-enables the button.
    engine::Ref<UISlotSelectorNodeItem> item;
    if (copy) {
        copy->setName("selectNodeItem");
        engine::Transform& t = copy->transform();
        t.setLocalPosition(engine::Vector3::zero());
        t.setLocalScale({1.0f, 1.0f, 1.0f});
        t.setLocalRotation(engine::Quaternion::identity());
        copy->setActive(false);
        item = copy->getComponent<UISlotSelectorNodeItem>();
    }
    const engine::Ref<engine::Button> button = m_changeButton;
    selector->run(item, [button] {
        if (engine::Button* b = button.get()) b->setInteractable(true);
    });
}

}  // namespace Zelkor

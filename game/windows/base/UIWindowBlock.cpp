#include "game/windows/base/UIWindowBlock.h"

#include "engine/ui/Image.h"

namespace tidewake {

void UIWindowBlock::onAwake() {
    (void)m_isClicked;
    if (engine::Ref<engine::Image> image = getComponent<engine::Image>()) image->setRaycastTarget(true);
}

void UIWindowBlock::onPointerUp(engine::PointerEventData& event) {
    (void)event;
    if (m_callback) {
        // A copy: the callback closes the window that owns this block.
        std::function<void()> callback = m_callback;
        callback();
    }
}

}  // namespace tidewake

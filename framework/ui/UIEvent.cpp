#include "framework/ui/UIEvent.h"

#include "framework/console/Console.h"

namespace Zelkor {

void UIEvent::initialize(const Args& args) {
    (void)args;
    initState();
}

void UIEvent::run(engine::Ref<engine::SceneObject> eventObject, Callback callback) {
    Console::assert_(eventObject.isValid(), "eventObject is null");
    m_isRun = true;
    m_callback = std::move(callback);
}

void UIEvent::update() {
    if (m_isRun) m_state.update();
}

void UIEvent::end() {
    m_isRun = false;
    // A copy: the callback may run the event again and replace the stored one.
    if (Callback callback = m_callback) callback();
}

}  // namespace Zelkor

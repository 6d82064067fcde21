/*
 * Keeps a window's events in a list of key and event pairs, searched from the front and stepped in
 * order.
 */
#include "framework/window/UIWindowEvent.h"

#include "framework/console/Console.h"
#include "framework/core/DuplicateKey.h"

namespace Zelkor {

// The size is read again on each pass, so an event added during the loop is stepped in the same
// frame.
void UIWindowEvent::update() {
    // By index: an event's update may add another event.
    for (std::size_t i = 0; i < m_events.size(); ++i) m_events[i].second->update();
}

void UIWindowEvent::addEvent(const std::string& key, std::unique_ptr<UIEvent> uiEvent, const Args& args) {
    Console::assert_(!key.empty(), "key is empty");
    Console::assert_(uiEvent != nullptr, "uiEvent is null");
    if (!uiEvent) return;
    // Runs before the key check, so an event refused with DuplicateKey has already been
    // initialised; the one registered first stays.
    uiEvent->initialize(args);
    if (findEvent(key)) throw DuplicateKey(key);
    m_events.emplace_back(key, std::move(uiEvent));
}

void UIWindowEvent::runEvent(const std::string& key, engine::Ref<engine::SceneObject> eventObject,
                             UIEvent::Callback callback) {
    Console::assert_(!key.empty(), "key is empty");
    if (UIEvent* e = findEvent(key)) {
        e->run(eventObject, std::move(callback));
        return;
    }
    if (callback) callback();
}

UIEvent* UIWindowEvent::findEvent(const std::string& key) const {
    for (const auto& [k, e] : m_events)
        if (k == key) return e.get();
    return nullptr;
}

}  // namespace Zelkor

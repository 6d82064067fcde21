/*
 * Turns each frame's mouse or touch input into pointer-down, pointer-up and click calls.
 * processFrame picks the input source and passes each pointer to processPointer, which updates
 * that pointer's stored data, finds the front-most hit and hands over to press and release. press
 * records which object took the pointer, and release reads that record to decide on a click, so
 * the data in m_pointers must last between frames.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr double kDoubleClickSeconds = 0.3;

std::vector<Ref<EventSystem>>& enabledSystems() {
    static std::vector<Ref<EventSystem>> list;
    return list;
}
}  // namespace

Ref<EventSystem> EventSystem::current() {
    auto& list = enabledSystems();
    // Dead entries are dropped first, so back() is the latest enabled system that still exists.
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r.isValid(); });
    return list.empty() ? Ref<EventSystem>() : list.back();
}

void EventSystem::onEnable() {
    enabledSystems().push_back(Ref<EventSystem>(this));
    UiSystem::ensureInstalled();
}

void EventSystem::onDisable() {
    const EventSystem* self = this;
    std::erase_if(enabledSystems(),
                  [self](const Ref<EventSystem>& r) { return !r.isValid() || r.get() == self; });
}

void EventSystem::resetCurrent() { enabledSystems().clear(); }

void EventSystem::processFrame() {
    // Button-up counts as activity so that the frame of a release still goes to the mouse pointer,
    // even with touches present.
    const bool mouseActive =
        Input::getMouseButtonDown(0) || Input::getMouseButton(0) || Input::getMouseButtonUp(0);
    if (mouseActive || Input::touchCount() == 0) {
        processPointer(PointerEventData::kMousePointerId, Input::getMouseButtonDown(0),
                       Input::getMouseButtonUp(0), Input::mousePosition());
        return;
    }
    for (const Touch& t : Input::touches())
        processPointer(t.fingerId, t.phase == TouchPhase::Began,
                       t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled, t.position);
}

void EventSystem::processPointer(int32_t id, bool pressed, bool released, Vector2 position) {
    PointerEventData& data = m_pointers[id];
    data.pointerId = id;
    // Must come before position is overwritten, as it still holds the previously processed point.
    data.delta = position - data.position;
    data.position = position;
    Ref<SceneObject> hit = GraphicRaycaster::raycastFront(position).object;
    data.pointerCurrentRaycast = hit;
    m_pointerPosition = position;
    m_overObject = hit.isValid();
    if (pressed) press(data, hit);
    if (released) release(data, hit);
}

void EventSystem::press(PointerEventData& data, Ref<SceneObject> hit) {
    data.pressPosition = data.position;
    data.delta = {};
    data.eligibleForClick = true;
    data.rawPointerPress = hit;
    SceneObject* downHandler = handlerFor<IPointerDownHandler>(hit.get());
    execute<IPointerDownHandler>(downHandler, [&](IPointerDownHandler& h) { h.onPointerDown(data); });
    // The handler may have changed the tree: look the click handler up afresh.
    SceneObject* taker = downHandler ? downHandler : handlerFor<IPointerClickHandler>(hit.get());
    // A child that handles pointer-down but not clicks takes the press from a button above it, so
    // no click follows.
    data.pointerPress = Ref<SceneObject>(taker);
}

void EventSystem::release(PointerEventData& data, Ref<SceneObject> hit) {
    const Ref<SceneObject> taker = data.pointerPress;
    execute<IPointerUpHandler>(taker.get(), [&](IPointerUpHandler& h) { h.onPointerUp(data); });
    // Looked up after the pointer-up handlers ran, since they may have changed the tree.
    SceneObject* clickHandler = handlerFor<IPointerClickHandler>(hit.get());
    if (taker && clickHandler == taker.get() && data.eligibleForClick) {
        const double now = Time::unscaledTime();
        Ref<SceneObject>& last = m_lastClicked[data.pointerId];
        // Clicks on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the last gap
        // exceeds 0.3.
        data.clickCount =
            (last == taker && now - data.clickTime < kDoubleClickSeconds) ? data.clickCount + 1 : 1;
        data.clickTime = now;
        last = taker;
        execute<IPointerClickHandler>(taker.get(), [&](IPointerClickHandler& h) { h.onPointerClick(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
}

}  // namespace engine

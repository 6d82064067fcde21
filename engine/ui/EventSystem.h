#pragma once
// Turns the polled pointer input into UI events, once a frame in phase 5. The primary mouse
// button is the pointer (touches are read only in frames without mouse-button activity, one
// pointer per finger). Per pointer:
//   - press: the front-most hit (GraphicRaycaster) is the raw press; pointer-down goes to the
//     nearest down handler from it upwards; the object that takes the press is that handler, or
//     else the nearest click handler;
//   - release: pointer-up goes to the object that took the press; a click follows when the
//     nearest click handler of what the pointer is over now is that same object.
// A press and a release in one frame are handled in that order. A hit without any handler (a
// full-screen block) swallows the pointer. The most recently enabled event system is current.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/ui/ActiveComponent.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    // The current event system, or empty.
    static Ref<EventSystem> current();

    // Pointer position of the last processed frame, pixels.
    Vector2 pointerPosition() const { return m_pointerPosition; }
    // True when the last processed pointer position was over a raycast target.
    bool isPointerOverGameObject() const { return m_overObject; }
    // Everything a screen point hits, front-most first.
    std::vector<RaycastResult> raycastAll(Vector2 screenPoint) const {
        return GraphicRaycaster::raycastAll(screenPoint);
    }

    // The nearest object from start upwards (itself included) with an active and enabled
    // component implementing I; nullptr when none.
    template <class I>
    static SceneObject* handlerFor(SceneObject* start);
    // Calls f(handler) on every active and enabled component of target implementing I (an
    // exception is logged and the others still run); false when there was none.
    template <class I, class F>
    static bool execute(SceneObject* target, F&& f);

    // Engine side: phase 5, from the input state polled this frame.
    void processFrame();

    void onEnable() override;
    void onDisable() override;
    // Forgets the list of enabled event systems (between tests).
    static void resetCurrent();

private:
    void processPointer(int32_t id, bool pressed, bool released, Vector2 position);
    void press(PointerEventData& data, Ref<SceneObject> hit);
    void release(PointerEventData& data, Ref<SceneObject> hit);

    std::map<int32_t, PointerEventData> m_pointers;
    std::map<int32_t, Ref<SceneObject>> m_lastClicked;
    Vector2 m_pointerPosition;
    bool m_overObject = false;
};

template <class I>
SceneObject* EventSystem::handlerFor(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->parent())
        for (std::size_t i = 0; i < o->componentCount(); ++i)
            if (dynamic_cast<I*>(&o->componentAt(i)) && isActiveComponent(o->componentAt(i))) return o;
    return nullptr;
}

template <class I, class F>
bool EventSystem::execute(SceneObject* target, F&& f) {
    if (!target) return false;
    // Refs, not pointers: a handler may destroy components of its object.
    std::vector<Ref<Component>> components;
    for (std::size_t i = 0; i < target->componentCount(); ++i)
        components.emplace_back(&target->componentAt(i));
    bool any = false;
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (!c || !isActiveComponent(*c)) continue;
        if (I* handler = dynamic_cast<I*>(c)) {
            any = true;
            guarded([&] { f(*handler); });
        }
    }
    return any;
}

}  // namespace engine

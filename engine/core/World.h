#pragma once
// The object world: owns every scene object (the loaded scene's and the keep-alive ones), in
// creation order; creates, finds and destroys them; runs the activation rules (wake on first
// activation, onEnable/onDisable on every change, in hierarchy order).
//
// Destruction is deferred: destroy() marks the target, which stays usable (its Refs valid) until
// flushDestroys() in phase 12 runs onDisable/onDestroy, children first, and frees it. A scene
// manager switches scenes with destroyNonKeepAlive() from a phase-12 hook of the player.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

class World {
public:
    // Creates an active object under parent (nullptr: a root). TTransform is Transform or a
    // subclass (RectTransform) that the object carries as its transform.
    template <class TTransform = Transform>
    static Ref<SceneObject> createObject(std::string name = "New Object", Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>,
                      "the transform type must derive from Transform");
        return createObjectWith(std::make_unique<TTransform>(), std::move(name), parent);
    }
    static Ref<SceneObject> createObject(std::string name, Ref<Transform> parent) {
        return createObject<Transform>(std::move(name), parent.get());
    }
    // Creates an object around a given transform.
    static Ref<SceneObject> createObjectWith(std::unique_ptr<Transform> transform, std::string name,
                                             Transform* parent);

    // Deferred destroy of an object (with its children) or of one component; harmless when
    // empty, dead or already asked. Destroying a transform alone is refused with an error.
    static void destroy(Ref<SceneObject> object);
    static void destroy(Ref<Component> component);
    // Destroys at once (hooks run inside this call).
    static void destroyImmediate(Ref<SceneObject> object);
    static void destroyImmediate(Ref<Component> component);
    // Phase 12: carries out the deferred destroys, also those asked meanwhile.
    static void flushDestroys();
    // Number of destroys waiting for phase 12.
    static std::size_t pendingDestroyCount();

    // Marks the object so that its tree survives destroyNonKeepAlive while it is a root's mark.
    static void markKeepAlive(Ref<SceneObject> object);
    static void markKeepAlive(Ref<Component> component);
    // Scene switch: destroys at once (hooks run, children first) every root tree whose root is
    // not marked keep-alive at this moment. Called by the scene manager in phase 12.
    static void destroyNonKeepAlive();

    // First component of type T (subclasses match) on an active object, in creation order.
    template <class T>
    static Ref<T> findAnyObjectOfType();
    template <class T>
    static std::vector<Ref<T>> findObjectsOfType(bool includeInactive = false);
    // First active object with this tag, in creation order; empty when none.
    static Ref<SceneObject> findWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> findObjectsWithTag(std::string_view tag);
    // Active object by name, or by "root/child/..." path; empty when none.
    static Ref<SceneObject> find(std::string_view nameOrPath);

    // Root objects in order.
    static const std::vector<SceneObject*>& roots();
    // Live objects.
    static std::size_t objectCount();
    // Behaviours in creation order; an entry is nullptr once its behaviour is gone.
    static std::size_t behaviourSlotCount();
    static Behaviour* behaviourAt(std::size_t index);

    // One behaviour of a pass list with its takesPart() flag, kept beside the pointer so that a
    // pass walks one contiguous array; {nullptr, false} once the behaviour is gone.
    struct PassEntry {
        Behaviour* behaviour;
        bool takesPart;
    };
    // Behaviours whose type overrides the pass's hook, in creation order.
    static const std::vector<PassEntry>& passEntries(BehaviourPass pass);
    // Behaviours not started yet, in creation order; nullptr once gone.
    static const std::vector<Behaviour*>& unstartedBehaviours();
    // Drops the started and gone ones from that list (after the start pass).
    static void dropStarted();
    // Drops the storage of dead objects and behaviours. Only outside any iteration over them:
    // the player calls it at the very end of phase 12.
    static void compactStorage();

    // Destroys everything at once without running hooks (between tests, at shutdown).
    static void reset();

    // While a hold is alive, components added to objects are not woken; when the outermost hold
    // ends, every object created meanwhile that is active wakes, in hierarchy order. Used by
    // instantiate so that authored references are set before onAwake.
    class WakeHold {
    public:
        WakeHold();
        ~WakeHold();
        WakeHold(const WakeHold&) = delete;
        WakeHold& operator=(const WakeHold&) = delete;
        // Wakes this root's tree first when the hold ends (hierarchy order of the instance).
        void setRoot(Ref<SceneObject> root) { m_root = root; }
        // Destroys at once everything created under this hold (a failed build).
        void discard();

    private:
        Ref<SceneObject> m_root;
        std::size_t m_firstCreated;
        std::size_t m_firstBehaviour;
        bool m_discarded = false;
    };

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;
    using ObjectList = std::vector<std::unique_ptr<SceneObject>>;
    static const ObjectList& objects();
    static void componentAdded(SceneObject& object, Component& component);
    static void activityChanged(SceneObject& object);
    static void enabledChanged(Behaviour& behaviour);
    static void behaviourGone(Behaviour& behaviour);
    static void takingPartChanged(Behaviour& behaviour);
    static void hierarchyChanged(SceneObject& object, SceneObject* oldParent);
    static void wakeObject(SceneObject& object);
    static void disableObject(SceneObject& object);
    static void destroyObjectNow(SceneObject& object);
    static void destroyComponentNow(Component& component);
    static void wakeBehaviour(Behaviour& behaviour);
    static void reparent(SceneObject& object, SceneObject* newParent);
    static std::vector<SceneObject*>& siblingsOf(const SceneObject& object);
};

template <class T>
Ref<T> World::findAnyObjectOfType() {
    for (const auto& o : objects())
        if (o && o->activeInHierarchy())
            if (Ref<T> r = o->getComponent<T>()) return r;
    return {};
}

template <class T>
std::vector<Ref<T>> World::findObjectsOfType(bool includeInactive) {
    std::vector<Ref<T>> out;
    for (const auto& o : objects())
        if (o && (includeInactive || o->activeInHierarchy()))
            for (auto& r : o->getComponents<T>()) out.push_back(r);
    return out;
}

}  // namespace engine

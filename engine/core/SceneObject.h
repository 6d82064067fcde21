#pragma once
// A scene object: name, tag, layer, own active flag and active-in-hierarchy, ordered children,
// keep-alive mark, components (the first is its Transform, or a subclass such as RectTransform).
// Objects are created and owned by World; hold them by Ref<SceneObject>.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class SceneObject;
struct Template;
Ref<SceneObject> instantiate(const Template& original, Transform* parent, bool worldPositionStays);

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    // "Untagged" unless set.
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }
    // Layer number 0..31.
    int32_t layer() const { return m_layer; }
    void setLayer(int32_t layer);

    // The object's own active flag.
    bool activeSelf() const { return m_activeSelf; }
    // Active itself and every ancestor.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    // Sets the own flag; onEnable/onDisable of every object whose activity changes run, in
    // hierarchy order, before this returns (the first activation wakes components).
    void setActive(bool active);

    // The object's own keep-alive mark (World::markKeepAlive). Whether it survives a scene switch
    // is decided by its root's mark at that moment.
    bool isKeepAliveMarked() const { return m_keepAlive; }
    // True once destroy() was asked for it or an ancestor (it still works until the end of the
    // frame).
    bool isDestroyPending() const;
    // Resource path of the template this object is the root of an instance of; empty otherwise.
    const std::string& templatePath() const { return m_templatePath; }

    Transform& transform() const { return *m_transform; }
    // The parent object, or nullptr at a root (within a call; hold a Ref across frames).
    SceneObject* parent() const { return m_parent; }
    SceneObject& root();
    const std::vector<SceneObject*>& children() const { return m_children; }

    // Adds a component; when the object is active in the hierarchy the component wakes (onAwake,
    // onEnable) before this returns.
    template <class T, class... Args>
    Ref<T> addComponent(Args&&... args);
    // First component that is a T (subclasses match), or empty.
    template <class T>
    Ref<T> getComponent() const;
    template <class T>
    std::vector<Ref<T>> getComponents() const;
    // Depth-first pre-order, this object first; inactive objects are skipped unless asked.
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors upwards.
    template <class T>
    Ref<T> getComponentInParent(bool includeInactive = false) const;
    // First component implementing an interface that is not itself a component (within a call).
    template <class I>
    I* getInterface() const;
    // Descendant object by name or "a/b/c" path; empty when missing.
    Ref<SceneObject> find(std::string_view path) const;

    // Calls the handler registered under methodName on every component of this object, in
    // component order (an exception in one is logged and the others still run). Without any,
    // warns "SendMessage <methodName> has no receiver!" and returns false.
    bool sendMessage(std::string_view methodName, const std::string& argument = "");

    std::size_t componentCount() const { return m_components.size(); }
    Component& componentAt(std::size_t index) const { return *m_components.at(index); }

private:
    friend class World;
    friend class Transform;
    friend Ref<SceneObject> instantiate(const Template&, Transform*, bool);
    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    Component* attach(std::unique_ptr<Component> component);
    template <class T, class F>
    void visitPreOrder(bool includeInactive, F&& f) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int32_t m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_keepAlive = false;
    bool m_destroyPending = false;
    bool m_destroying = false;
    std::string m_templatePath;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    std::size_t m_worldIndex = 0;
};

// ---- templates ----

template <class T, class... Args>
Ref<T> SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform, made with it");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // A behaviour joins only the frame passes whose hooks its type overrides.
    if constexpr (requires { T::template passesOf<T>(); }) raw->m_passes = T::template passesOf<T>();
    Ref<T> ref(raw);
    attach(std::move(component));
    return ref;
}

template <class T>
Ref<T> SceneObject::getComponent() const {
    for (const auto& c : m_components)
        if (T* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::getComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : m_components)
        if (T* t = dynamic_cast<T*>(c.get())) out.emplace_back(t);
    return out;
}

template <class T, class F>
void SceneObject::visitPreOrder(bool includeInactive, F&& f) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    if (!f(*this)) return;
    for (SceneObject* child : m_children) child->visitPreOrder<T>(includeInactive, f);
}

template <class T>
Ref<T> SceneObject::getComponentInChildren(bool includeInactive) const {
    Ref<T> found;
    visitPreOrder<T>(includeInactive, [&](const SceneObject& o) {
        if (found) return false;
        found = o.getComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    visitPreOrder<T>(includeInactive, [&](const SceneObject& o) {
        for (auto& r : o.getComponents<T>()) out.push_back(r);
        return true;
    });
    return out;
}

template <class T>
Ref<T> SceneObject::getComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (!includeInactive && !o->m_activeInHierarchy) continue;
        if (Ref<T> r = o->getComponent<T>()) return r;
    }
    return {};
}

template <class I>
I* SceneObject::getInterface() const {
    for (const auto& c : m_components)
        if (I* i = dynamic_cast<I*>(c.get())) return i;
    return nullptr;
}

template <class T>
Ref<T> Component::getComponent() const {
    return m_object->getComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::getComponents() const {
    return m_object->getComponents<T>();
}
template <class T>
Ref<T> Component::getComponentInChildren(bool includeInactive) const {
    return m_object->getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::getComponentsInChildren(bool includeInactive) const {
    return m_object->getComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::getComponentInParent(bool includeInactive) const {
    return m_object->getComponentInParent<T>(includeInactive);
}

}  // namespace engine

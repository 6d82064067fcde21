/*
 * Carries out the scene object's work on its components, its flags and its place in the hierarchy.
 * The object owns its components through m_components, while its links to parent and children are
 * plain pointers. A changed own flag or an added component is stored first and then reported to
 * World, so World works on the new state. Messages and path lookups walk these same lists.
 */
#include "engine/core/SceneObject.h"

#include <string>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// The raw pointer is taken before the move empties the argument. This puts the transform at index
// 0, and World::componentAdded is not called for it here.
SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) : m_name(std::move(name)) {
    m_transform = transform.get();
    m_transform->m_object = this;
    m_components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Components go last-added first; the transform, added first, goes last.
    while (!m_components.empty()) m_components.pop_back();
}

void SceneObject::setLayer(int32_t layer) {
    if (layer < 0 || layer > 31) {
        Log::error("A layer must be in 0..31, not " + std::to_string(layer));
        return;
    }
    m_layer = layer;
}

void SceneObject::setActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    World::activityChanged(*this);
}

// The mark is read up the parent chain, so marking one object covers its whole subtree without
// touching the descendants.
bool SceneObject::isDestroyPending() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (o->m_destroyPending) return true;
    return false;
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return *o;
}

Component* SceneObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner must be set and the component stored before World hears of it, because the
    // component may wake inside that call and use its object.
    raw->m_object = this;
    m_components.push_back(std::move(component));
    World::componentAdded(*this, *raw);
    return raw;
}

bool SceneObject::sendMessage(std::string_view methodName, const std::string& argument) {
    // A handler may add or destroy components: walk a snapshot and skip what died meanwhile.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : m_components)
        if (c->messageHandler(methodName)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        Log::warning("SendMessage " + std::string(methodName) + " has no receiver!");
        return false;
    }
    for (Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c) continue;
        // Looked up again because an earlier handler may have removed this one since the snapshot.
        const Component::MessageHandler* handler = c->messageHandler(methodName);
        if (!handler) continue;
        Component::MessageHandler call = *handler;  // the handler may replace itself
        guarded([&] { call(argument); });
    }
    return true;
}

// Empty parts are skipped: "arm//hand" looks for "arm", then "hand" below it. Among children of
// equal name the first wins, with no return to try the others.
Ref<SceneObject> SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (SceneObject* child : at->m_children) {
            if (child->m_name == part) {
                next = child;
                break;
            }
        }
        if (!next) return {};
        at = next;
    }
    // A path without any named part, such as "" or "/", gives an empty Ref, not this object.
    return at == this ? Ref<SceneObject>() : Ref<SceneObject>(const_cast<SceneObject*>(at));
}

}  // namespace engine

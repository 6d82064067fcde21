#pragma once
// A part attached to a scene object. Its object is fixed for its life; a component dies with its
// object or when destroyed on its own. The lookup templates are defined in SceneObject.h
// (include it, or Behaviour.h, to use them).

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    // The scene object this component is on (always alive while the component is).
    SceneObject& sceneObject() const { return *m_object; }
    // The transform of that object.
    Transform& transform() const;
    // The object's name and tag.
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    // True once destroy() was asked for this component or its object (it still works until the
    // end of the frame).
    bool isDestroyPending() const;

    // Lookups on the object, as SceneObject's.
    template <class T>
    Ref<T> getComponent() const;
    template <class T>
    std::vector<Ref<T>> getComponents() const;
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> getComponentInParent(bool includeInactive = false) const;

    // Handler of a named message (SceneObject::sendMessage); receives the message's one text,
    // often empty. It lives with the component, so it may capture `this`.
    using MessageHandler = std::function<void(const std::string& argument)>;
    // Registers this component's handler for a named message ("RewardCallBack"), replacing an
    // earlier one of that name; an empty handler removes it.
    void setMessageHandler(std::string methodName, MessageHandler handler);
    // The handler registered under that name, or nullptr (within a call).
    const MessageHandler* messageHandler(std::string_view methodName) const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    SceneObject* m_object = nullptr;
    bool m_destroyPending = false;
    bool m_destroying = false;
    std::vector<std::pair<std::string, MessageHandler>> m_messageHandlers;
};

}  // namespace engine

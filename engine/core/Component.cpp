/*
 * Answers questions about the owning object by forwarding to m_object, and keeps named message
 * handlers in a list searched linearly.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return m_object->transform(); }
const std::string& Component::name() const { return m_object->name(); }
const std::string& Component::tag() const { return m_object->tag(); }
bool Component::compareTag(std::string_view tag) const { return m_object->compareTag(tag); }
bool Component::isDestroyPending() const { return m_destroyPending || m_object->isDestroyPending(); }

void Component::setMessageHandler(std::string methodName, MessageHandler handler) {
    // Erasing first keeps at most one handler per name; an empty handler stops here.
    std::erase_if(m_messageHandlers, [&](const auto& h) { return h.first == methodName; });
    if (handler) m_messageHandlers.emplace_back(std::move(methodName), std::move(handler));
}

const Component::MessageHandler* Component::messageHandler(std::string_view methodName) const {
    // The result points into m_messageHandlers, so a later setMessageHandler, even for another
    // name, can invalidate it.
    for (const auto& h : m_messageHandlers)
        if (h.first == methodName) return &h.second;
    return nullptr;
}

}  // namespace engine

#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return m_object->transform(); }
const std::string& Component::name() const { return m_object->name(); }
const std::string& Component::tag() const { return m_object->tag(); }
bool Component::compareTag(std::string_view tag) const { return m_object->compareTag(tag); }
bool Component::isDestroyPending() const { return m_destroyPending || m_object->isDestroyPending(); }

}  // namespace engine

/*
 * Tracks through m_ownMaterial whether the material belongs to this renderer alone, so material()
 * copies a shared one once and then keeps returning that copy.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

bool Renderer::isActiveAndEnabled() const { return m_enabled && sceneObject().activeInHierarchy(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    // Makes the next material() call copy the newly assigned material.
    m_ownMaterial = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!m_ownMaterial && m_material) {
        auto copy = std::make_shared<Material>(*m_material);
        copy->setName(m_material->name() + " (Instance)");
        m_material = std::move(copy);
        m_ownMaterial = true;
    }
    return m_material;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    // Null is never marked as owned.
    m_ownMaterial = m_material != nullptr;
}

// A box of zero size at the object's position, for renderers that do not override it.
Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

}  // namespace engine

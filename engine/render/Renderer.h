#pragma once
// Base of the components that draw (mesh, sprite, line and trail renderers): enabled flag,
// material (shared, or the renderer's own copy), a property block, sorting and world bounds.
// Headless: nothing is drawn; the state is what the game and the tests read.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Component {
public:
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The material as assigned, possibly shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return m_material; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: on first access a copy of the shared one (named
    // "<name> (Instance)") replaces it, so changes do not reach the other renderers. nullptr
    // when no material is set.
    const std::shared_ptr<Material>& material();
    // Assigns a material as this renderer's own (no copy is made on access).
    void setMaterial(std::shared_ptr<Material> material);

    // Per-renderer property overrides (copied in and out).
    void setPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void getPropertyBlock(MaterialPropertyBlock& out) const { out = m_block; }
    bool hasPropertyBlock() const { return !m_block.isEmpty(); }

    int32_t sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int32_t order) { m_sortingOrder = order; }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void setSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }

    // World-space bounding box of what the renderer draws.
    virtual Bounds bounds() const;

protected:
    Renderer() = default;

private:
    bool m_enabled = true;
    bool m_ownMaterial = false;
    std::shared_ptr<Material> m_material;
    MaterialPropertyBlock m_block;
    int32_t m_sortingOrder = 0;
    std::string m_sortingLayerName = "Default";
};

}  // namespace engine

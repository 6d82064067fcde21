#pragma once
// Draws its object's mesh with its material. Headless there is no mesh data: the mesh is taken
// as a box of meshSize() (1 x 1 x 1 by default) centred on the object, scaled by its world scale.

#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;

    // Local size of the mesh's bounding box.
    Vector3 meshSize() const { return m_meshSize; }
    void setMeshSize(Vector3 size) { m_meshSize = size; }

    Bounds bounds() const override;

private:
    Vector3 m_meshSize = Vector3::one();
};

}  // namespace engine

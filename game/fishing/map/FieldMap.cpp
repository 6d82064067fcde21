/*
 * Draws a point inside the authored area, x before y, and destroys the map's scene object only
 * when the call is a disposing one.
 */
#include "game/fishing/map/FieldMap.h"

#include "engine/core/World.h"
#include "framework/math/SystemRandom.h"

namespace tidewake {

void FieldMap::Dispose(bool disposing) {
    if (disposing) engine::World::destroy(sceneObject());
}

engine::Vector3 FieldMap::getRandPosition() const {
    const float x = Zelkor::SystemRandom::range(m_fieldArea.xMin(), m_fieldArea.xMax());
    const float y = Zelkor::SystemRandom::range(m_fieldArea.yMin(), m_fieldArea.yMax());
    return engine::Vector3(x, y, 0.0f);
}

}  // namespace tidewake

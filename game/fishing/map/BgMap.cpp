/*
 * Gathers the parallax layers once, hands them the main camera and moves them each time the map is
 * updated; disposing takes the layers down before the map's own object.
 */
#include "game/fishing/map/BgMap.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace tidewake {

void BgMap::initialize() { initializeParallaxObjects(); }

void BgMap::initializeParallaxObjects() {
    m_parallaxObjs = getComponentsInChildren<ParallaxObject>(false);
    const engine::Ref<engine::Camera> cam = engine::Camera::main();
    for (auto& layer : m_parallaxObjs) layer->initialize(cam);
}

void BgMap::update() {
    for (auto& layer : m_parallaxObjs)
        if (ParallaxObject* live = layer.get()) live->update();
}

void BgMap::Dispose(bool disposing) {
    if (!disposing) return;
    for (auto& layer : m_parallaxObjs)
        if (ParallaxObject* live = layer.get()) live->Dispose();
    // Emptied so that a later update or Dispose has no layers to walk.
    m_parallaxObjs.clear();
    engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

}  // namespace tidewake

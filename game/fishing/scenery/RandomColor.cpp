/*
 * Gives each child its own random opaque colour once, at start. The colour goes through a property
 * block, so children sharing a material can still differ.
 */
#include "game/fishing/scenery/RandomColor.h"

#include "engine/core/Random.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

namespace tidewake {

void RandomColor::onStart() {
    for (engine::SceneObject* child : sceneObject().children()) {
        // Drawn one by one: argument order is unspecified, the draw order must not be.
        const float r = engine::Random::range(0.0f, 1.0f);
        const float g = engine::Random::range(0.0f, 1.0f);
        const float b = engine::Random::range(0.0f, 1.0f);
        const engine::Color color(r, g, b, 1.0f);
        engine::MaterialPropertyBlock block;
        block.setColor("_MainColor", color);
        block.setColor("_AmbinetColor", color);
        // Checked after the draws, so a child without a renderer still uses up three random
        // numbers.
        if (engine::Ref<engine::MeshRenderer> renderer = child->getComponent<engine::MeshRenderer>())
            renderer->setPropertyBlock(block);
    }
}

}  // namespace tidewake

/*
 * Passes the camera image through one material, and leaves the destination untouched while no
 * material is set.
 */
#include "game/fishing/camera/CustomImageEffect.h"

#include "engine/render/Graphics.h"

namespace tidewake {

void CustomImageEffect::onRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    if (EffectMaterial) engine::Graphics::blit(source, destination, EffectMaterial);
}

}  // namespace tidewake

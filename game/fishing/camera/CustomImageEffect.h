#pragma once
// A plain full-screen pass: the camera's image copied to the screen through EffectMaterial.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace tidewake {

class CustomImageEffect : public engine::Behaviour {
public:
    // Authored; without one nothing is copied.
    std::shared_ptr<engine::Material> EffectMaterial;

    void onRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

}  // namespace tidewake

#pragma once
// The main camera's box blur, switched on behind windows: the image is reduced by DownRes bits
// and passed Iterations times through BlurMaterial. It also carries the switch of the camera
// object's audio source (the background music).

#include <cstdint>
#include <memory>

#include "engine/render/Material.h"
#include "framework/singleton/DisposableBehaviour.h"

namespace tidewake {

class BoxBlur : public Zelkor::DisposableBehaviour {
public:
    // One blur step per pass; authored.
    std::shared_ptr<engine::Material> BlurMaterial;
    // Passes through BlurMaterial; 0 or less only reduces and copies back.
    int32_t Iterations = 3;
    // Right shift of the source size (2: a quarter of the width and of the height).
    int32_t DownRes = 2;

    // The audio source on this object is enabled exactly when the music switch is on.
    void OnOffSource();

    void onRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

}  // namespace tidewake

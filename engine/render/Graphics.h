#pragma once
// Full-screen copies between render targets, optionally through a material. Headless nothing is
// drawn: each copy is recorded (source, destination, sizes, material, pass) so that tests can
// read what an image effect did. The record list is cleared at the start of every render phase.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct BlitRecord {
    uint32_t sourceId = 0;       // 0: no source
    uint32_t destinationId = 0;  // 0: the screen
    int32_t sourceWidth = 0;
    int32_t sourceHeight = 0;
    int32_t destinationWidth = 0;
    int32_t destinationHeight = 0;
    std::string materialName;  // empty for a plain copy
    std::string shaderName;
    int32_t pass = -1;  // -1: every pass of the material
};

class Graphics {
public:
    // Copies source into destination (nullptr: the screen) through material's pass (-1: all).
    static void blit(const RenderTexture* source, RenderTexture* destination,
                     const Material* material = nullptr, int32_t pass = -1);
    static void blit(const RenderTexture* source, RenderTexture* destination,
                     const std::shared_ptr<Material>& material, int32_t pass = -1) {
        blit(source, destination, material.get(), pass);
    }

    // Copies since the start of the last render phase (or since the last clear), in order.
    static const std::vector<BlitRecord>& blits();
    static void clearBlits();
    // Copies written to the screen so far.
    static uint64_t screenWriteCount();
    // Copies made so far (not cleared per frame).
    static uint64_t totalBlitCount();
    // Forgets every record and count.
    static void reset();
};

}  // namespace engine

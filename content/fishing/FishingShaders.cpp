// The shaders of the sea maps' materials, with the properties the day, the scenery and the
// field maps write.

#include "content/ContentParts.h"
#include "engine/render/Shader.h"

namespace tidewake::content {

// Must run again after an engine reset, which drops the shaders. The values are defaults, and the
// property names are shared with the code that writes them, so rename both together.
void registerFishingShaders() {
    using engine::Color;
    engine::Shader::add("Tidewake/SkyGradient", {{"_Color", Color(0.65f, 0.85f, 1.0f)}, {"_Color2", Color(0.2f, 0.5f, 0.9f)}});
    engine::Shader::add("Tidewake/LightRay", {{"_Color1", Color(1.0f, 1.0f, 0.9f)}});
    engine::Shader::add("Tidewake/WaterGradient", {{"_Color", Color(0.05f, 0.3f, 0.5f)}, {"_Color2", Color(0.2f, 0.6f, 0.8f)}});
    engine::Shader::add("Tidewake/WaterSurface", {{"_WaterColorGradientStart", Color(0.25f, 0.7f, 0.85f)},
                                                  {"_WaterColorGradientEnd", Color(0.03f, 0.22f, 0.4f)}});
    // The first list holds colours and the second holds numbers, so a shader with only a number
    // passes an empty first list.
    engine::Shader::add("Tidewake/Glow", {}, {{"_Power", 1.0f}});
    engine::Shader::add("Tidewake/Flare", {}, {{"_Power", 1.0f}});
    engine::Shader::add("Tidewake/Unlit", {{"_Color", Color(1.0f, 1.0f, 1.0f)}});
    engine::Shader::add("Tidewake/Tinted", {{"_MainColor", Color(1.0f, 1.0f, 1.0f)}, {"_AmbinetColor", Color(1.0f, 1.0f, 1.0f)}});
}

}  // namespace tidewake::content

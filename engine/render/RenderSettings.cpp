/*
 * Holds the scene's lighting and fog values in one process-wide State that the static accessors
 * read and write directly. Setters store what they are given, without range checks or
 * notifications, so a reader sees a change on its next call.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {
// The initializers here are the only source of the defaults, both at first use and after reset().
struct State {
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;
};
// Built on first call, so it can be used during the start-up of other statics.
State& s() {
    static State st;
    return st;
}
}  // namespace

Color RenderSettings::ambientLight() { return s().ambient; }
void RenderSettings::setAmbientLight(Color c) { s().ambient = c; }
float RenderSettings::ambientIntensity() { return s().ambientIntensity; }
void RenderSettings::setAmbientIntensity(float v) { s().ambientIntensity = v; }
bool RenderSettings::fog() { return s().fog; }
void RenderSettings::setFog(bool on) { s().fog = on; }
Color RenderSettings::fogColor() { return s().fogColor; }
void RenderSettings::setFogColor(Color c) { s().fogColor = c; }
FogMode RenderSettings::fogMode() { return s().fogMode; }
void RenderSettings::setFogMode(FogMode mode) { s().fogMode = mode; }
float RenderSettings::fogStartDistance() { return s().fogStart; }
void RenderSettings::setFogStartDistance(float d) { s().fogStart = d; }
float RenderSettings::fogEndDistance() { return s().fogEnd; }
void RenderSettings::setFogEndDistance(float d) { s().fogEnd = d; }
float RenderSettings::fogDensity() { return s().fogDensity; }
void RenderSettings::setFogDensity(float d) { s().fogDensity = d; }
// Assigning a fresh State also covers fields added later, with no list to maintain here.
void RenderSettings::reset() { s() = State{}; }

}  // namespace engine

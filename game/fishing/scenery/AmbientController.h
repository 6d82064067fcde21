#pragma once
// An older stand-alone day cycle with its own clock, kept for the templates that carry it: it
// colours the ambient light, fog, sky and flares and turns the sky plane. No game code calls it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace tidewake {

class AmbientController : public engine::Behaviour {
public:
    // Finds the sky and flare materials and the scene's first light.
    void onStart() override;
    void onUpdate() override;
    // One step of the clock by dt seconds; the clock starts over past 1.25.
    void step(float dt);

    const std::shared_ptr<engine::Material>& sky() const { return m_sky; }
    const std::shared_ptr<engine::Material>& sunFlare() const { return m_sunFlare; }
    const std::shared_ptr<engine::Material>& moonFlare() const { return m_moonFlare; }
    engine::Ref<engine::Light> gameLight() const { return m_gameLight; }

    // ---- authored ----
    float speed = 1.0f;
    engine::Gradient ambientLight;
    engine::Gradient fog;
    engine::Gradient topSky;
    engine::Gradient botSky;
    engine::Gradient sunFlarePower;
    engine::Gradient moonFlarePower;
    engine::Gradient lightPower;
    engine::Ref<engine::Transform> skyPlane;
    engine::AnimationCurve rotationCurve;
    // Its clock.
    float t = 0.0f;

private:
    std::shared_ptr<engine::Material> m_sky;
    std::shared_ptr<engine::Material> m_sunFlare;
    std::shared_ptr<engine::Material> m_moonFlare;
    engine::Ref<engine::Light> m_gameLight;
};

}  // namespace tidewake

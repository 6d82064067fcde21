#pragma once
// A map's day: the colours of light, sky, fog, light rays and water over one day (0..1), and the
// materials they are written to. One template per map, all values authored.

#include <memory>

#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "framework/singleton/DisposableBehaviour.h"

namespace tidewake {

class Day : public Zelkor::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // Destroys the day object when disposing.
    void Dispose(bool disposing) override;

    engine::Gradient graDirLight;
    engine::Gradient graAmbient;
    engine::Gradient graSkyTop;
    engine::Gradient graSkyBottom;
    engine::Gradient graFog;
    engine::Gradient graLightRay;
    engine::Gradient graWaterBackTop;
    engine::Gradient graWaterBackBottom;
    engine::Gradient graWaterFrontTop;
    engine::Gradient graWaterFrontBottom;
    // Fog end distance (world units) over the day.
    engine::AnimationCurve curveFogEnd;

    std::shared_ptr<engine::Material> matSky;
    std::shared_ptr<engine::Material> matLightRay;
    std::shared_ptr<engine::Material> matWaterBack;
    std::shared_ptr<engine::Material> matWaterFront;

    // Held for the 3D scenery variant; read by nothing.
    engine::Gradient gra3dGroundObj;
    engine::Gradient gra3dWaterObj;
    std::shared_ptr<engine::Material> mat3dGroundObj;
    std::shared_ptr<engine::Material> mat3dWaterObj;
};

}  // namespace tidewake

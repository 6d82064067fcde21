#pragma once
// A pooled effect that plays its particle systems at a point and, if asked, hides them or
// disposes itself after the longest of their durations (scaled time).

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "framework/pool/BasePool.h"

namespace Zelkor {

class ParticlePool : public BasePool {
public:
    enum class ePlay : int32_t { None = 0, AutoDestroy = 1, AutoStop = 2 };

    // Authored: the systems this effect plays.
    std::vector<engine::Ref<engine::ParticleSystem>> m_particleSystems;

    // Hides the systems until the first play.
    void onAwake() override;
    // Moves to the world position and shows the systems; AutoStop hides them and AutoDestroy
    // disposes the effect once the play time has passed.
    void play(engine::Vector3 position, ePlay playStatus);
    // The largest main duration of the systems, in seconds.
    float playTime() const;

protected:
    // Hides the systems (the effect is handed to no pool here; subclasses do that).
    void pushPool() override;

private:
    void setActiveSystems(bool active);
    engine::Routine coStop(float waitTime);
    engine::Routine coDestroy(float waitTime);
};

}  // namespace Zelkor

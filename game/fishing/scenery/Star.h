#pragma once
// Star particles: turn with the day and emit along the day's curve.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"

namespace tidewake {

class Star : public engine::Behaviour {
public:
    // Rotation as the planets'; emission rate over time = the curve at e.
    void refresh(float dayEvaluate);

    // Authored.
    engine::Ref<engine::ParticleSystem> m_partcle;
    engine::AnimationCurve m_curveParticle;
};

}  // namespace tidewake

#pragma once
// Star particles: turn with the day and emit along the day's curve.

#include "engine/core/Behaviour.h"
#include "game/fishing/scenery/SceneryDay.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"

namespace tidewake {

class Star : public engine::Behaviour {
public:
    // Rotation as the planets'; emission rate over time = the curve at e.
    void refresh(float dayEvaluate);

    void onStart() override { m_playScene = SceneryDay::findPlayScene(); }
    void onUpdate() override;

    // Authored.
    engine::Ref<engine::ParticleSystem> m_partcle;
    engine::AnimationCurve m_curveParticle;

private:
    engine::Ref<PlayScene> m_playScene;
};

}  // namespace tidewake

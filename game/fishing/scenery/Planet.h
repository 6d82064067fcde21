#pragma once
// Sun and moon: turn once a day about z and glow along the day's curves.

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/fishing/scenery/SceneryDay.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Material.h"

namespace tidewake {

class Planet : public engine::Behaviour {
public:
    // Rotation (0, 0, 360 * (1 - e)); each material's "_Power" from its curve at e.
    void refresh(float dayEvaluate);

    void onAwake() override;
    void onStart() override { m_playScene = SceneryDay::findPlayScene(); }
    void onUpdate() override;

    // Authored.
    std::shared_ptr<engine::Material> m_matSunGlow;
    std::shared_ptr<engine::Material> m_matSunFlare;
    std::shared_ptr<engine::Material> m_matMoonGlow;
    std::shared_ptr<engine::Material> m_matMoonFlare;
    engine::AnimationCurve m_curveSunGlowPower;
    engine::AnimationCurve m_curveSunFlarePower;
    engine::AnimationCurve m_curveMoonGlowPower;
    engine::AnimationCurve m_curveMoonFlarePower;

private:
    engine::Ref<PlayScene> m_playScene;
};

}  // namespace tidewake

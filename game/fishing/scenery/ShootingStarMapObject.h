#pragma once
// Shooting stars: the effect is shown exactly while 0 < e < 0.4.

#include "engine/core/Behaviour.h"
#include "game/fishing/scenery/SceneryDay.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tidewake {

class ShootingStarMapObject : public engine::Behaviour {
public:
    // Shows or hides the effect for position e, switching only when it differs.
    void refresh(float dayEvaluate);

    void onAwake() override;
    void onStart() override { m_playScene = SceneryDay::findPlayScene(); }
    void onUpdate() override;

    // Authored.
    engine::Ref<engine::SceneObject> m_objEffect;

private:
    engine::Ref<PlayScene> m_playScene;
};

}  // namespace tidewake

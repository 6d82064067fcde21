#pragma once
// Shared night switch of the harbour and the lamps: a light object shown at night; the first
// refresh always switches, later ones only when night begins or ends.

#include "engine/core/Behaviour.h"
#include "game/fishing/scenery/SceneryDay.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tidewake {

class NightLightSwitch : public engine::Behaviour {
public:
    // Switches to night or day for position e when it differs from the current state.
    void refresh(float dayEvaluate);
    bool isNight() const { return m_isNight; }

    void onAwake() override;
    // Finds the play scene and switches for its day at once.
    void onStart() override;
    void onUpdate() override;

    // Authored.
    engine::Ref<engine::SceneObject> m_objLight;

protected:
    // Shows or hides the light (subclasses add their own parts).
    virtual void switchNight(bool night);

private:
    engine::Ref<PlayScene> m_playScene;
    bool m_isNight = false;
    bool m_switched = false;
};

}  // namespace tidewake

#pragma once
// Shared part of the port and start area boxes (Port title on entering, Sea on leaving): the authored trigger box, its bounds and the
// area title shown on the play HUD when the boat enters or leaves the box.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "game/fishing/area/eAreaType.h"

namespace tidewake {

class AreaTrigger : public engine::Behaviour {
public:
    // World bounds of the box; empty bounds without a box.
    engine::Bounds bounds() const;
    using TitleShower = void (*)(eAreaType areaType);

    // Runs the HUD's area title of that type, except during the play scene's title intro;
    // nothing while no play scene has registered how.
    void showAreaTitle(eAreaType areaType);
    // The play scene registers how the HUD's area title is run.
    static void setTitleShower(TitleShower shower) { s_titleShower = shower; }

    void onAwake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Authored.
    engine::Ref<engine::BoxCollider> m_boxCollider;

private:
    static inline TitleShower s_titleShower = nullptr;
};

}  // namespace tidewake

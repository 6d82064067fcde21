#pragma once
// The harbour: light object shown and windows lit at night.

#include <memory>

#include "engine/core/math/Color.h"
#include "engine/render/Material.h"
#include "game/fishing/scenery/NightLightSwitch.h"

namespace tidewake {

class HarborMapObject : public NightLightSwitch {
public:
    void onAwake() override;

    // Authored.
    std::shared_ptr<engine::Material> m_matWindow;
    engine::Color m_windowDefaultColor;
    engine::Color m_windowLightColor;

protected:
    void switchNight(bool night) override;
};

}  // namespace tidewake

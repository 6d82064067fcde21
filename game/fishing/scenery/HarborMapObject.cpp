/*
 * Adds window colour to the inherited night switch: the base call toggles the light and records
 * the state, then the window material is recoloured.
 */
#include "game/fishing/scenery/HarborMapObject.h"

#include "framework/console/Console.h"

namespace tidewake {

void HarborMapObject::onAwake() {
    NightLightSwitch::onAwake();
    Zelkor::Console::assert_(static_cast<bool>(m_matWindow));
}

void HarborMapObject::switchNight(bool night) {
    NightLightSwitch::switchNight(night);
    if (m_matWindow) m_matWindow->setColor("_Color", night ? m_windowLightColor : m_windowDefaultColor);
}

}  // namespace tidewake

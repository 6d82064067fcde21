/*
 * Holds the on/off state and passes each change, in order, to the graphic, the group and the
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::setIsOn(bool on) { set(on, true); }
// Silences only this toggle: others that the group turns off still run their listeners.
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
    if (m_isOn == on) return;
    // Stored before anyone is told, so a nested call with the same value returns at once.
    m_isOn = on;
    showGraphic();
    if (on)
        if (ToggleGroup* g = m_group.get()) g->notifyToggleOn(*this);
    if (notify) m_onValueChanged.invoke(on);
}

void Toggle::setGroup(Ref<ToggleGroup> group) {
    // Leaves first, so rejoining the same group moves the toggle to the end of its order.
    if (ToggleGroup* old = m_group.get()) old->unregisterToggle(*this);
    m_group = group;
    if (ToggleGroup* g = m_group.get()) {
        g->registerToggle(*this);
        if (m_isOn) g->notifyToggleOn(*this);
    }
}

void Toggle::setGraphic(Ref<Graphic> graphic) {
    m_graphic = graphic;
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = m_graphic.get()) g->setEnabled(m_isOn);
}

void Toggle::onPointerClick(PointerEventData& event) {
    (void)event;
    if (!isActiveAndEnabled() || !isInteractable()) return;
    ToggleGroup* g = m_group.get();
    if (m_isOn && g && !g->allowSwitchOff()) return;
    setIsOn(!m_isOn);
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = m_group.get()) g->unregisterToggle(*this);
}

}  // namespace engine

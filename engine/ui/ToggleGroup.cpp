/*
 * Keeps the member list and turns the others off when one reports itself on. Switching off goes
 * through Toggle::setIsOn, which does not call back into the group.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Ref<Toggle>> ToggleGroup::activeToggles() const {
    std::vector<Ref<Toggle>> out;
    for (const Ref<Toggle>& t : m_toggles)
        if (t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff() {
    if (!m_allowSwitchOff) return;
    // Loops over a copy, because listeners may join or leave the group meanwhile.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(m_toggles))
        if (t) t->setIsOn(false);
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    Ref<Toggle> ref(&toggle);
    if (std::find(m_toggles.begin(), m_toggles.end(), ref) == m_toggles.end()) m_toggles.push_back(ref);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    const Toggle* target = &toggle;
    // Also drops references that have become empty.
    std::erase_if(m_toggles, [target](const Ref<Toggle>& t) { return !t || t.get() == target; });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle) {
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(m_toggles))
        if (t && t.get() != &toggle) t->setIsOn(false);
}

}  // namespace engine

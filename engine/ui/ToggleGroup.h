#pragma once
// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    // When false (the default), the toggle that is on cannot be switched off by itself.
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool on) { m_allowSwitchOff = on; }
    // The toggles of this group that are on, in the order they joined.
    std::vector<Ref<Toggle>> activeToggles() const;
    bool anyTogglesOn() const { return !activeToggles().empty(); }
    // Switches every toggle off (notifying), when switching off is allowed.
    void setAllTogglesOff();

    // Toggle side.
    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    // A member turned on: every other member turns off.
    void notifyToggleOn(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

}  // namespace engine

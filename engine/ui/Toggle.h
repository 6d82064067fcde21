#pragma once
// An on/off control: a click flips it (while interactable); a change runs the value-changed
// listeners with the new state. In a group, turning one on turns the others off, and the one
// that is on cannot be clicked off unless the group allows it.

#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    // Sets the state; a change notifies the group and the listeners.
    void setIsOn(bool on);
    // Sets the state without running listeners (the group still keeps one on).
    void setIsOnWithoutNotify(bool on);
    Listeners<bool>& onValueChanged() { return m_onValueChanged; }
    Ref<ToggleGroup> group() const { return m_group; }
    // Joins a group (empty leaves it); joining while on turns the group's others off.
    void setGroup(Ref<ToggleGroup> group);
    // The check mark: enabled exactly while the toggle is on (may be empty).
    Ref<Graphic> graphic() const { return m_graphic; }
    void setGraphic(Ref<Graphic> graphic);

    void onPointerClick(PointerEventData& event) override;
    void onDestroy() override;

private:
    void set(bool on, bool notify);
    void showGraphic();

    bool m_isOn = false;
    Listeners<bool> m_onValueChanged;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

}  // namespace engine

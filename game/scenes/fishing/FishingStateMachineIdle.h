#pragma once
// Fishing state Idle: the boat waits; a press of the fishing button charges a cast (unless the
// hold is full), a press of the move panel sails.

#include "game/scenes/fishing/FishingStateMachineCase.h"

#include "engine/core/Ref.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

class FishingStateMachineIdle : public FishingStateMachineCase {
public:
    // Takes the move panel, the HUD panels and the move guide of the current play HUD (all
    // empty without one).
    FishingStateMachineIdle(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr);
    // The cast end dummy, the bait's hit points, the camera on the player, the hook effects of
    // the equipped option items, the reserve offer and the fishnet marker.
    void begin(const Zelkor::Args& args) override;
    // Polls the fishing button and the move panel and hands their press flags to press().
    void update() override;
    // This frame's presses: the fishing button wins over the move panel when both are down.
    void press(bool fishingButtonDown, bool movePanelDown);

    // The fishing button was pressed: a full hold refuses (text 2020, sound 11005) and stays,
    // otherwise ControlPower.
    void pressFishingButton();
    // The move panel was pressed: Move, except while sailing is locked between tutorials 2 and 300.
    void pressMovePanel();

private:
    engine::Ref<UITouchPanel> m_uiMoveTouchPanel;
    engine::Ref<UIPlayBottom> m_uiPlayBottom;
    engine::Ref<UIPlayTop> m_uiPlayTop;
    engine::Ref<UIPlayScene> m_uiPlayScene;
    engine::Ref<UIMoveGuide> m_uiMoveGuide;
};

}  // namespace tidewake

#pragma once
// Fishing state Move: the boat sails while the move panel is held and coasts to a stop after.

#include "game/scenes/fishing/FishingStateMachineCase.h"

#include "engine/core/Ref.h"
#include "game/windows/hud/UIPlayBottom.h"
#include "game/windows/hud/UITouchPanel.h"

namespace tidewake {

class FishingStateMachineMove : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    // Hides the HUD for sailing, the camera on the player, the line tight.
    void begin(const Zelkor::Args& args) override;
    // Shows the HUD again, the line loose.
    void end() override;
    // Polls the move panel: held, or released.
    void update() override;

    // One frame with the panel held at the pointer's screen x: splash on between the strip's
    // ends; right of the screen's middle sails right, left of it left, on it nothing.
    void hold(float pointerX);
    // One frame released: splash off; once the boat has slowed to 0.35 it stops and Idle begins.
    void release();

private:
    engine::Ref<UITouchPanel> m_uiMoveTouchPanel;
    engine::Ref<UIPlayBottom> m_uiPlayBottom;
};

}  // namespace tidewake

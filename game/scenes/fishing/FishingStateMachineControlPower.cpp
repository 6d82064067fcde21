/*
 * Turns the time the fishing button is held into a cast distance. begin shows the gauge, update
 * waits for the button to come up and reads the gauge, and release moves the end dummy and
 * switches to Casting. The distance is added to where the end dummy stands, so Idle must have
 * reset it before each charge, or the casts would add up.
 */
#include "game/scenes/fishing/FishingStateMachineControlPower.h"

#include "framework/console/Console.h"
#include "game/player/user/User.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUISetActiveByFishingPanel.h"

namespace tidewake {

FishingStateMachineControlPower::FishingStateMachineControlPower(Zelkor::StateMachine& stateMachine,
                                                                 FishingManager& fishingMgr)
    : FishingStateMachineCase(stateMachine, fishingMgr),
      m_castingStartPointDummy(fishingMgr.castingStartPointDummy()),
      m_castingEndPointDummy(fishingMgr.castingEndPointDummy()) {
    if (Player* player = fishingMgr.player().get()) m_fishHook = player->fishHook();
    // The HUD parts are looked up once, at construction. If the play HUD is absent then, the
    // button stays empty and update never sees a release.
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) {
        m_uiPlayCastingPowerGauge = ui->uiPlayCastingPowerGauge();
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) m_uiPlayFishingButton = bottom->uiPlayFishingButton();
    }
}

void FishingStateMachineControlPower::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : ControlPower");
    GameMsgManager::post<MsgUISetActiveByFishingPanel>(false, true);
    if (UIPlayCastingPowerGauge* gauge = m_uiPlayCastingPowerGauge.get()) gauge->setAcitve(true);
}

void FishingStateMachineControlPower::update() {
    const UIPlayFishingButton* button = m_uiPlayFishingButton.get();
    if (!button || !button->isPointerUp()) return;
    UIPlayCastingPowerGauge* gauge = m_uiPlayCastingPowerGauge.get();
    // Without a gauge the power is 0, which leaves the end dummy at its shortest cast.
    release(gauge ? gauge->getCastingPowerAndStop() : 0.0f);
}

void FishingStateMachineControlPower::release(float power) {
    const float length = User::instance().userStatus().length();
    engine::Transform& start = *m_castingStartPointDummy;
    engine::Transform& end = *m_castingEndPointDummy;
    const engine::Vector3 p = end.position();
    start.setPosition(m_fishHook->position());
    // With the player at x 10, Idle leaves the dummy at 15; a power of 0.5 on a length of 40 moves
    // it to 15 + 0.5 * 40 = 35. Height and depth stay as they were.
    end.setPosition({p.x + power * length, p.y, p.z});
    if (UIPlayCastingPowerGauge* gauge = m_uiPlayCastingPowerGauge.get()) gauge->setAcitve(false);
    // The button has no mode during the cast; Idle gives it the Casting mode again.
    if (UIPlayFishingButton* button = m_uiPlayFishingButton.get()) button->setMode(UIPlayFishingButton::Mode::None);
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::Casting));
}

}  // namespace tidewake

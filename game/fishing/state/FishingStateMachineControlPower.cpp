#include "game/fishing/state/FishingStateMachineControlPower.h"

#include "framework/console/Console.h"
#include "game/data/user/User.h"
#include "game/fishing/manager/FishingManager.h"
#include "game/shell/messages/GameMsgManager.h"
#include "game/shell/messages/MsgUISetActiveByFishingPanel.h"

namespace tidewake {

FishingStateMachineControlPower::FishingStateMachineControlPower(Zelkor::StateMachine& stateMachine,
                                                                 FishingManager& fishingMgr)
    : FishingStateMachineCase(stateMachine, fishingMgr),
      m_castingStartPointDummy(fishingMgr.castingStartPointDummy()),
      m_castingEndPointDummy(fishingMgr.castingEndPointDummy()) {
    if (Player* player = fishingMgr.player().get()) m_fishHook = player->fishHook();
    // m_uiPlayCastingPowerGauge and m_uiPlayFishingButton come from UIPlayScene's play HUD,
    // which is not on main.
}

void FishingStateMachineControlPower::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : ControlPower");
    GameMsgManager::post<MsgUISetActiveByFishingPanel>(false, true);
    // UIPlayCastingPowerGauge::setAcitve(true): the play HUD is not on main.
}

void FishingStateMachineControlPower::update() {
    // On the fishing button's isPointerUp (UIPlayFishingButton): release with
    // UIPlayCastingPowerGauge::getCastingPowerAndStop(), once the play HUD is on main.
}

void FishingStateMachineControlPower::release(float power) {
    const float length = User::instance().userStatus().length();
    engine::Transform& start = *m_castingStartPointDummy;
    engine::Transform& end = *m_castingEndPointDummy;
    const engine::Vector3 p = end.position();
    start.setPosition(m_fishHook->position());
    end.setPosition({p.x + power * length, p.y, p.z});
    // Gauge setAcitve(false) and fishing button setMode(None): the play HUD is not on main.
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::Casting));
}

}  // namespace tidewake

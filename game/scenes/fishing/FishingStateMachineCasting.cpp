/*
 * Plays out a cast in three steps linked by callbacks instead of an update. begin tightens the
 * line, pushes the hook back and waits for the crew's animation; onCasting then loosens the line
 * and sends the hook from where it has drifted to the end dummy; onLanding hands over to Reeling.
 * The end dummy must have been aimed before this state is entered, since only the start point is
 * set here. The camera follows the same hook transform through all three steps.
 */
#include "game/scenes/fishing/FishingStateMachineCasting.h"

#include "engine/physics/Rigidbody.h"
#include "framework/console/Console.h"
#include "game/fishing/camera/CameraController.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/fishing/rig/eCrewAni.h"
#include "game/services/messages/MsgSetCameraState.h"
#include "game/services/resource/eResource.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake {

namespace {
constexpr float kWindUpForce = 5200.0f;  // the push back along -x as the angler raises the rod
}  // namespace

FishingStateMachineCasting::FishingStateMachineCasting(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr)
    : FishingStateMachineCase(stateMachine, fishingMgr) {
    // The hook is fetched once and kept; without a player the reference stays empty, and begin
    // needs it to be set.
    if (Player* player = fishingMgr.player().get()) m_fishHook = player->fishHook();
}

void FishingStateMachineCasting::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : Casting");
    Player& player = *m_fishingMgr->player();
    player.fishLine()->excuteTight();
    player.crew()->setAni(eCrewAni::Casting);
    FishHook& hook = *m_fishHook;
    const engine::Ref<engine::Transform> hookTransform(&hook.transform());
    GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::CastingReady, hookTransform);
    // The push is optional: a hook without a body still goes through the cast, just without the
    // backward drift.
    if (engine::Rigidbody* body = hook.m_rigidbody.get())
        body->addForceAtPosition({-kWindUpForce, 0.0f, 0.0f}, body->position(), engine::ForceMode::Force);
    hook.setStateCase(FishHook::eState::CastingReady);
    // The state lives as long as the manager; the callback is replaced at every cast.
    player.crew()->castingCallback([this] { onCasting(); });
}

void FishingStateMachineCasting::onCasting() {
    Player& player = *m_fishingMgr->player();
    player.fishLine()->excuteLoose();
    FishHook& hook = *m_fishHook;
    engine::Transform& start = *m_fishingMgr->castingStartPointDummy();
    // The wind-up has moved the hook since the power was released, so the start is taken again
    // here; otherwise the flight would begin with a jump back to the old spot.
    start.setPosition(hook.position());
    hook.setFlyPoints(start, *m_fishingMgr->castingEndPointDummy());
    const engine::Ref<engine::Transform> hookTransform(&hook.transform());
    // The flight time is read after setFlyPoints has given the hook its path, and it goes to the
    // camera with the message.
    GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::Casting, hookTransform, Zelkor::Args{hook.totalFlyTime()});
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        sound->play(eResource::SeWhip, SoundType::SE, 0.0f, 0.0f, false, 3);
    // Of the three callbacks only the last does anything; it is the one that reports the landing.
    hook.setStateCase(FishHook::eState::Casting,
                      {FishHook::Callback{}, FishHook::Callback{}, FishHook::Callback([this] { onLanding(); })});
}

void FishingStateMachineCasting::onLanding() {
    // The machine changes state before the hook does, so the hook enters its own Reeling with the
    // fishing state already requested.
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::Reeling));
    m_fishHook->setStateCase(FishHook::eState::Reeling);
    const engine::Ref<engine::Transform> hookTransform(&m_fishHook->transform());
    GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::Follow, hookTransform);
}

}  // namespace tidewake

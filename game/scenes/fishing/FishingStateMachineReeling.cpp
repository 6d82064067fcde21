/*
 * Turns the fishing button into jerks and pulls on the hook until the line is in. The constructor
 * takes the rig and HUD parts it needs, any of which may be missing; begin() clears the last
 * failure and prepares the HUD and the bait hiding. Each frame update() shows the depth, then
 * checks whether the hook has arrived, and only if it has not passes the button flags to reel().
 */
#include "game/scenes/fishing/FishingStateMachineReeling.h"

#include <cmath>

#include "framework/console/Console.h"
#include "game/data/settings/GameSettings.h"
#include "game/player/user/User.h"
#include "game/fishing/map/Fish.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/fishing/rig/eCrewAni.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"

namespace tidewake {

FishingStateMachineReeling::FishingStateMachineReeling(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr)
    : FishingStateMachineCase(stateMachine, fishingMgr) {
    if (Player* player = fishingMgr.player().get()) {
        m_crew = player->crew();
        m_fishHook = player->fishHook();
    }
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) {
        m_uiWaterDepth = ui->uiWaterDepth();
        if (UIPlayBottom* bottom = ui->uiPlayBottom().get()) m_uiPlayFishingButton = bottom->uiPlayFishingButton();
    }
}

void FishingStateMachineReeling::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : Reeling");
    // A failure belongs to its own cast: an attack on an earlier bait must not fail this one.
    User::instance().userInfo().fishingFailed = false;
    if (UIWaterDepth* label = m_uiWaterDepth.get()) label->setActive(true);
    if (UIPlayFishingButton* button = m_uiPlayFishingButton.get()) button->setMode(UIPlayFishingButton::Mode::Reeling);
    float hideSeconds = 0.0f;
    // hideSeconds is filled by the lookup, and the hiding starts only when a HideBait ability is
    // equipped.
    if (User::instance().userOptionItem().tryGetEquipAbilityValue(eAbilityType::HideBait, hideSeconds))
        if (FishHook* hook = m_fishHook.get()) hook->setExecuteHide(true, hideSeconds);
    TutorialManager::instance().runTutorial(eTutorial::Reeling);
}

float FishingStateMachineReeling::rodTipHeight() const {
    const Crew* crew = m_crew.get();
    engine::Ref<engine::Rigidbody> rodEnd = crew ? crew->rodEndRigidbody() : engine::Ref<engine::Rigidbody>();
    // Without a crew or a rod end the height is 0, so update() ends the state only at a hook
    // distance of 0.
    return rodEnd ? std::fabs(rodEnd->position().y) : 0.0f;
}

float FishingStateMachineReeling::depth() const {
    const FishHook* hook = m_fishHook.get();
    const float y = hook ? hook->position().y : 0.0f;
    // A hook at y -12.5 shows 12.5; one at y 3, above the water, shows 0.
    return y > 0.0f ? 0.0f : std::fabs(y);
}

void FishingStateMachineReeling::update() {
    if (UIWaterDepth* label = m_uiWaterDepth.get()) label->setDepth(depth());
    const FishHook* hook = m_fishHook.get();
    if (!hook) return;
    // With the tip 4 above the water, a distance of 4.1 goes on and 4 ends the state. The return
    // keeps this frame's button flags from pulling a hook that is already in.
    if (rodTipHeight() >= hook->distance()) {
        setCase(static_cast<int32_t>(FishingStateMachine::eCase::ReelingEnd));
        return;
    }
    if (const UIPlayFishingButton* button = m_uiPlayFishingButton.get())
        reel(button->isPointerDown(), button->isPointerDowned(), button->isPointerUp());
}

void FishingStateMachineReeling::reel(bool isPointerDown, bool isPointerDowned, bool isPointerUp) {
    FishHook* hook = m_fishHook.get();
    Crew* crew = m_crew.get();
    if (!hook || !crew) return;
    const float defaultDistance = GameSettings::instance().fishing().fishingLine.defaultFishLineDistance;
    // The jerk needs all three: the frame of the press, a line longer than its resting length, and
    // a hook below the water. A press that fails the test can still pull through the next block.
    if (isPointerDown && hook->distance() > defaultDistance && hook->position().y < 0.0f) {
        hook->hooking();
        hook->setWaterTrailEmmision(30.0f);
    }
    if (isPointerDowned) {
        // Set only when another animation is running, so holding the button does not set it again
        // every frame.
        if (crew->animationName() != eCrewAni::Reeling) crew->setAni(eCrewAni::Reeling);
        const UserStatus& status = User::instance().userStatus();
        // A hooked fish switches the pull to its own speed, looked up each frame, so the speed
        // changes as soon as a fish hangs or is gone.
        hook->reeling(hook->hangedFish() ? status.hangedReelSpeed() : status.reelSpeed());
    }
    if (isPointerUp) {
        crew->setAni(eCrewAni::Idle);
        hook->setWaterTrailEmmision(5.0f);
    }
}

}  // namespace tidewake

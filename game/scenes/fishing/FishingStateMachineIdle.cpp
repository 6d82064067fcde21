/*
 * The resting state between casts: begin puts the rig, HUD, camera and bait back to their starting
 * condition, and update polls two touch inputs. The fishing button leads to ControlPower if the
 * hold has room, and the move panel leads to Move unless the tutorial locks it. The HUD parts are
 * fetched once in the constructor and checked for null at each use, so the state also runs without
 * them. press and the two handlers hold the decisions apart from the polling.
 */
#include "game/scenes/fishing/FishingStateMachineIdle.h"

#include "framework/console/Console.h"
#include "game/data/enums/eAbilityType.h"
#include "game/player/user/User.h"
#include "game/fishing/camera/CameraController.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/windows/hud/HudState.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgOpenReserveWindow.h"
#include "game/services/messages/MsgSetActiveHookEffect.h"
#include "game/services/messages/MsgSetCameraState.h"
#include "game/services/messages/MsgUIRefreshFishnetMarker.h"
#include "game/services/resource/eResource.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/messages/ToastNotice.h"

namespace tidewake {

namespace {
// Bait grade first: it sets the bait size (and colour) that the hide-bait blink starts from.
constexpr eAbilityType kHookEffectOrder[] = {eAbilityType::BaitGrade, eAbilityType::BaitGuard, eAbilityType::HideBait,
                                             eAbilityType::Fish};
constexpr int32_t kHoldFullText = 2020;
constexpr int32_t kMoveTutorial = 2;
constexpr int32_t kTutorialsDone = 300;
}  // namespace

FishingStateMachineIdle::FishingStateMachineIdle(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr)
    : FishingStateMachineCase(stateMachine, fishingMgr) {
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) {
        m_uiPlayScene = ui;
        m_uiMoveTouchPanel = ui->uiMoveTouchPanel();
        m_uiPlayBottom = ui->uiPlayBottom();
        m_uiPlayTop = ui->uiPlayTop();
        m_uiMoveGuide = ui->uiMoveGuide();
    }
}

void FishingStateMachineIdle::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : Idle");
    // Needed before every charge, because ControlPower adds its distance to this dummy's current
    // x.
    m_fishingMgr->resetEndCastingPointDummy();
    UIPlayBottom* bottom = m_uiPlayBottom.get();
    if (UIPlayFishingButton* button = bottom ? bottom->uiPlayFishingButton().get() : nullptr) {
        // The button is reset before update starts polling it, and then gets the mode that
        // ControlPower takes away at the release.
        button->reset();
        button->setMode(UIPlayFishingButton::Mode::Casting);
    }
    if (UIMoveGuide* guide = m_uiMoveGuide.get()) guide->refresh();
    if (UIPlayScene* ui = m_uiPlayScene.get()) ui->refreshAquariumMarker();
    if (UITouchPanel* move = m_uiMoveTouchPanel.get()) move->reset();
    User& user = User::instance();
    // Each return to Idle restores the bait, so bites taken during one cast don't carry over to
    // the next.
    user.userStatus().resetBaitHp();
    GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::Idle, m_fishingMgr->player()->defaultCameraDummy());
    // Only equipped abilities are posted, in the array's order, so the bait's size is set before
    // the effects that build on it.
    for (eAbilityType ability : kHookEffectOrder)
        if (user.userOptionItem().isEquip(ability)) GameMsgManager::post<MsgSetActiveHookEffect>(ability, true);
    if (user.userTutorial().isCompleted(300)) GameMsgManager::post<MsgOpenReserveWindow>();
    GameMsgManager::post<MsgUIRefreshFishnetMarker>();
}

void FishingStateMachineIdle::update() {
    UIPlayBottom* bottom = m_uiPlayBottom.get();
    const UIPlayFishingButton* button = bottom ? bottom->uiPlayFishingButton().get() : nullptr;
    // A missing panel or button simply counts as not pressed.
    const UITouchPanel* move = m_uiMoveTouchPanel.get();
    press(button && button->isPointerDown(), move && move->isPointerDown());
}

// One press is handled per frame, and the fishing button wins: if both go down together, the move
// panel is ignored.
void FishingStateMachineIdle::press(bool fishingButtonDown, bool movePanelDown) {
    if (fishingButtonDown)
        pressFishingButton();
    else if (movePanelDown)
        pressMovePanel();
}

void FishingStateMachineIdle::pressFishingButton() {
    User& user = User::instance();
    // Checked before the cast starts, so there is room for at least one catch: with a maxCarry of
    // 10, a count of 9 may cast and 10 may not. If no boat row was ever found, maxCarry is still 0
    // and each press is refused.
    if (user.userCarry().count() >= user.userStatus().maxCarry()) {
        ToastNotice::show(kHoldFullText);
        if (engine::Ref<SoundManager> sound = SoundManager::instance())
            sound->play(eResource::SeFail, SoundType::SE, 0.0f, 0.0f, false, 3);
        // No switch is made, so the state stays Idle and the next press is checked afresh.
        return;
    }
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::ControlPower));
}

void FishingStateMachineIdle::pressMovePanel() {
    // Sailing is locked between the move tutorial and the end of the first tutorial run.
    const UserTutorial& tutorial = User::instance().userTutorial();
    // With neither step cleared the boat may sail, with only the move step cleared it may not, and
    // with both it may again. isCompleted answers false for an id without an entry, so the lock
    // depends on both ids having a row in the tutorial table.
    if (tutorial.isCompleted(kMoveTutorial) && !tutorial.isCompleted(kTutorialsDone)) return;
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::Move));
}

}  // namespace tidewake

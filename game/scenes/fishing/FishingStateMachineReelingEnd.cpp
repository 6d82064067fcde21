/*
 * Closes a cast: it resets the HUD, uses up the items, puts the hook to rest and picks what the
 * player sees next. begin() does the clean-up and then calls openWindow(), which decides between a
 * catch and a failure. A catch goes through a routine that waits before it opens its window and
 * asks for Idle, while the other paths ask for Idle straight away. The failure flags and counts
 * live in the user's info, so they carry over from one cast to the next.
 */
#include "game/scenes/fishing/FishingStateMachineReelingEnd.h"

#include <memory>

#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/data/enums/eAbilityType.h"
#include "game/player/user/User.h"
#include "game/fishing/camera/CameraController.h"
#include "game/fishing/map/Fish.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/fishing/rig/eCrewAni.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetActiveHookEffect.h"
#include "game/services/messages/MsgSetCameraState.h"
#include "game/services/messages/MsgUISetActiveByFishingPanel.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/catch/UIFailedWindow.h"
#include "game/windows/catch/UISuccessWindow.h"

namespace tidewake {

namespace {
constexpr int32_t kTutorialFailByPower = 400;
}  // namespace

FishingStateMachineReelingEnd::FishingStateMachineReelingEnd(Zelkor::StateMachine& stateMachine,
                                                             FishingManager& fishingMgr)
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

void FishingStateMachineReelingEnd::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : ReelingEnd");
    if (UIPlayFishingButton* button = m_uiPlayFishingButton.get()) button->reset();
    if (UIWaterDepth* label = m_uiWaterDepth.get()) {
        label->setDepth(0.0f);
        label->setActive(false);
    }
    FishHook* hook = m_fishHook.get();
    if (hook) hook->setEnableBaitMesh(true);
    UserOptionItem& items = User::instance().userOptionItem();
    // The items are used before the loop below asks isEquip(), so that the effects are judged by
    // what is still equipped after this cast.
    for (eAbilityType ability : {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::Fish, eAbilityType::BaitGrade})
        items.useItem(ability);
    // Only effects of abilities no longer equipped are switched off; an item that remains equipped
    // keeps its effect on the hook.
    for (eAbilityType ability : {eAbilityType::BaitGrade, eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::Fish})
        if (!items.isEquip(ability)) GameMsgManager::post<MsgSetActiveHookEffect>(ability, false);
    if (hook) {
        hook->setExecuteHide(false, 0.0f);
        hook->setStateCase(FishHook::eState::Idle);
    }
    if (Crew* crew = m_crew.get()) crew->setAni(eCrewAni::Hook);
    if (Player* player = m_fishingMgr->player().get())
        GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::ReelingEnd, player->defaultCameraDummy());
    // Comes last because it may ask for Idle before it returns, and the hook, crew and camera must
    // be set by then.
    openWindow();
}

void FishingStateMachineReelingEnd::end() { GameMsgManager::post<MsgUISetActiveByFishingPanel>(true, true); }

void FishingStateMachineReelingEnd::openWindow() {
    User& user = User::instance();
    UserInfo& info = user.userInfo();
    const FishHook* hook = m_fishHook.get();
    // A missing hook counts as no fish and takes the failure path.
    if (const Fish* fish = hook ? hook->hangedFish().get() : nullptr) {
        info.fishingSuccessCount += 1;
        info.addCaughtFishCount();
        // A catch ends the run of failures by power.
        info.fishingFailedCountByPower = 0;
        // The fish's table id is taken now: the fish object need not outlive the wait.
        m_fishingMgr->startRoutine(coDelayOpenSuccessWindow(fish->tableId()));
        return;
    }
    // Until tutorial 400 is completed, failures by power are wiped here, flag and count, so none
    // of them leads to the upgrade offer. The check for the failed window below still runs.
    if (!user.userTutorial().isCompleted(kTutorialFailByPower)) {
        info.fishingFailedByPower = false;
        info.fishingFailedCountByPower = 0;
    } else if (info.fishingFailedByPower) {
        info.fishingFailedByPower = false;
        // Both limits are inclusive: rod level 3 with 3 failures gets the offer, while level 4 or
        // a count of 4 falls through to the failed window check. The flag is cleared before the
        // test, so one failure is judged only once.
        if (user.userRod().level() <= kUpgradeOfferMaxRodLevel && info.fishingFailedCountByPower <= kUpgradeOfferMaxFailures) {
            if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
                ui->openUpgradeWindow(std::make_shared<UIGameWindowCreateData>());
            // Idle is asked for even when there is no window manager, and the return keeps the
            // failed window from opening on top of the offer.
            setCase(static_cast<int32_t>(FishingStateMachine::eCase::Idle));
            return;
        }
    }
    // With a bait size of None no failed window opens and the flag stays set; the next Reeling
    // clears it on entry.
    if (info.fishingFailed && user.userStatus().eBaitSize() != eSizeType::None) {
        info.fishingFailed = false;
        if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
            ui->openFailedWindow(std::make_shared<UIFailedWindowCreateData>());
    }
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::Idle));
}

// The id is passed by value, so it lives in the coroutine across the wait. The fish enters the
// catalogue and Idle follows even when there is no window manager to show the catch.
engine::Routine FishingStateMachineReelingEnd::coDelayOpenSuccessWindow(int32_t tableId) {
    co_await engine::seconds(1.0);
    User::instance().userCatalog().addFish(tableId);
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance()) {
        auto data = std::make_shared<UISuccessWindowCreateData>();
        data->tableId = tableId;
        ui->openSuccessWindow(data);
    }
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::Idle));
}

}  // namespace tidewake

#include "game/fishing/state/FishingStateMachineMove.h"

#include "engine/ui/Screen.h"
#include "framework/console/Console.h"
#include "game/fishing/camera/CameraController.h"
#include "game/fishing/manager/FishingManager.h"
#include "game/shell/messages/GameMsgManager.h"
#include "game/shell/messages/MsgSetCameraState.h"
#include "game/shell/messages/MsgUISetActiveByMovePanel.h"

namespace tidewake {

namespace {
constexpr float kStopSpeed = 0.35f;  // a coasting boat at or below this speed stops dead
}  // namespace

void FishingStateMachineMove::begin(const Zelkor::Args& args) {
    (void)args;
    Zelkor::Console::trace("FishingState : Move");
    GameMsgManager::post<MsgUISetActiveByMovePanel>(false, true);
    Player& player = *m_fishingMgr->player();
    GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::Move, player.defaultCameraDummy());
    // The bottom panel and the move panel of UIPlayScene: the play HUD is not on main.
    player.fishLine()->excuteTight();
}

void FishingStateMachineMove::end() {
    GameMsgManager::post<MsgUISetActiveByMovePanel>(true, true);
    // UIPlayBottom::setActivePanel(true, true, 0.2): the play HUD is not on main.
    m_fishingMgr->player()->fishLine()->excuteLoose();
}

void FishingStateMachineMove::update() {
    // The move panel's isPointerDowned (UITouchPanel) calls hold with the pointer's x, else
    // release, once the play HUD is on main.
}

void FishingStateMachineMove::hold(float pointerX) {
    Player& player = *m_fishingMgr->player();
    const float x = player.position().x;
    // Both ends are compared exactly, so the splash goes off only at precisely 0 or moveEndPosX; a
    // position just short of either keeps it on.
    player.boat()->setActiveEmmision(!(x == 0.0f || x == player.moveEndPosX()));
    // On a screen 1080 wide the middle is 540: a pointer at 700 sails right, one at 300 left.
    const float middle = static_cast<float>(engine::Screen::width()) * 0.5f;
    if (pointerX > middle)
        player.move(Player::MoveDirection::Right);
    else if (pointerX < middle)
        player.move(Player::MoveDirection::Left);
}

void FishingStateMachineMove::release() {
    Player& player = *m_fishingMgr->player();
    player.boat()->setActiveEmmision(false);
    // Above the limit, say at 0.5, the state stays Move, so a new press resumes sailing without
    // passing through Idle.
    if (player.acceleration() > kStopSpeed) return;
    player.stop();
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::Idle));
}

}  // namespace tidewake

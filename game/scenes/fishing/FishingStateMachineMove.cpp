/*
 * Sails the boat while the move panel is held and hands over to Idle once it has coasted out.
 * begin() hides the HUD, points the camera and tightens the line, and end() undoes the HUD and
 * line changes. In between, update() polls the panel once a frame and calls hold() or release(),
 * so letting go does not leave the state at once.
 */
#include "game/scenes/fishing/FishingStateMachineMove.h"

#include "engine/ui/Screen.h"
#include "framework/console/Console.h"
#include "game/fishing/camera/CameraController.h"
#include "game/scenes/fishing/FishingManager.h"
#include "engine/core/Input.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetCameraState.h"
#include "game/services/messages/MsgUISetActiveByMovePanel.h"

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
    // Without a play HUD the panel ref is not filled here, and update() then returns early.
    if (engine::Ref<UIPlayScene> ui = HudState::playUI()) {
        m_uiPlayBottom = ui->uiPlayBottom();
        m_uiMoveTouchPanel = ui->uiMoveTouchPanel();
    }
    player.fishLine()->excuteTight();
}

void FishingStateMachineMove::end() {
    GameMsgManager::post<MsgUISetActiveByMovePanel>(true, true);
    if (UIPlayBottom* bottom = m_uiPlayBottom.get()) bottom->setActivePanel(true, true, 0.2f);
    m_fishingMgr->player()->fishLine()->excuteLoose();
}

void FishingStateMachineMove::update() {
    // Without a play HUD there is no panel to read (the rig alone, in tests).
    const UITouchPanel* move = m_uiMoveTouchPanel.get();
    if (!move) return;
    if (move->isPointerDowned())
        hold(engine::Input::mousePosition().x);
    else
        release();
}

void FishingStateMachineMove::hold(float pointerX) {
    Player& player = *m_fishingMgr->player();
    const float x = player.position().x;
    // Both ends are compared exactly, so the splash goes off only when x is precisely 0 or
    // moveEndPosX(); at any point between, it is on.
    player.boat()->setActiveEmmision(!(x == 0.0f || x == player.moveEndPosX()));
    const float middle = static_cast<float>(engine::Screen::width()) * 0.5f;
    // On a screen 1080 wide the middle is 540: a pointer at 700 sails right, one at 200 left, one
    // at 540 gives no push.
    if (pointerX > middle)
        player.move(Player::MoveDirection::Right);
    else if (pointerX < middle)
        player.move(Player::MoveDirection::Left);
}

void FishingStateMachineMove::release() {
    Player& player = *m_fishingMgr->player();
    player.boat()->setActiveEmmision(false);
    // At 0.5 the boat keeps coasting and this runs again next frame; at 0.35 or less it stops and
    // Idle follows.
    if (player.acceleration() > kStopSpeed) return;
    player.stop();
    setCase(static_cast<int32_t>(FishingStateMachine::eCase::Idle));
}

}  // namespace tidewake

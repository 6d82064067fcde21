/*
 * Hands control to the player in a single pass. A player coming back from the aquarium is first
 * put at the stored x; then messages bring up the main panel and the area title, the first
 * tutorial is run, and fishing is moved to its own Idle case last.
 */
#include "game/scenes/play/PlayStateMachineIdle.h"

#include "framework/console/Console.h"
#include "game/player/user/User.h"
#include "game/fishing/rig/FishHook.h"
#include "game/fishing/rig/Player.h"
#include "game/scenes/fishing/FishingStateMachine.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetCameraState.h"
#include "game/services/messages/MsgUISetActiveMainPanel.h"
#include "game/services/messages/MsgUIShowAreaTitleByPortAreaTrigger.h"
#include "game/services/names/eScene.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/scenes/play/PlayScene.h"
#include "game/windows/tutorial/TutorialManager.h"

namespace tidewake {

void PlayStateMachineIdle::begin(const Zelkor::Args& args) {
    PlayStateMachineCase::begin(args);
    Zelkor::Console::trace("PlayState : Idle");
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    FishingManager* fishing = m_playScene->fishingMgr().get();
    Player* player = fishing ? fishing->player().get() : nullptr;
    // On any other way in, the player stays where the scene put it.
    if (scenes && scenes->prevSceneName() == eScene::Aquarium && player) {
        // The trail would draw the jump back to the stored x.
        FishHook* hook = player->fishHook().get();
        if (hook) hook->setActiveHookTrail(false);
        // Only x is replaced: a player at (0, 1, 0) with a stored x of 12.5 goes to (12.5, 1, 0).
        engine::Vector3 position = player->position();
        position.x = User::instance().userInfo().curPlayerPosX();
        player->setPosition(position);
        if (hook) hook->setActiveHookTrail(true);
        GameMsgManager::post<MsgSetCameraState>(CameraController::eCamera::None,
                                                player->defaultCameraDummy());
    }
    GameMsgManager::post<MsgUISetActiveMainPanel>(true, true);
    GameMsgManager::post<MsgUIShowAreaTitleByPortAreaTrigger>();
    TutorialManager::instance().runTutorial(eTutorial::First);
    // After the play intro this takes fishing out of the Intro case set there.
    if (fishing) fishing->setStateCase(FishingStateMachine::eCase::Idle);
}

}  // namespace tidewake

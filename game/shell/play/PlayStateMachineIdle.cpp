#include "game/shell/play/PlayStateMachineIdle.h"

#include "framework/console/Console.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

void PlayStateMachineIdle::begin(const Zelkor::Args& args) {
    PlayStateMachineCase::begin(args);
    Zelkor::Console::trace("PlayState : Idle");
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    if (scenes && scenes->prevSceneName() == eScene::Aquarium) {
        // The boat goes back to UserInfo's stored x, its hook trail off while it moves, and
        // MsgSetCameraState(None) follows, once the rig and the camera are on main.
    }
    // MsgUISetActiveMainPanel(true, true), MsgUIShowAreaTitleByPortAreaTrigger,
    // TutorialManager::runTutorial(1, false) and fishing state Idle come here as they land.
}

}  // namespace tidewake

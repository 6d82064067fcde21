/*
 * Hands a camera state, its target and its arguments to the play scene's camera controller at
 * once, as the message is constructed. In another scene, or with no controller, the request is
 * dropped.
 */
#include "game/shell/messages/MsgSetCameraState.h"

#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

MsgSetCameraState::MsgSetCameraState(CameraController::eCamera type, engine::Ref<engine::Transform> target,
                                     const Zelkor::Args& args)
    : Msg(0, 0.0f) {
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    if (CameraController* camera = play->cameraController().get()) camera->setStateCase(type, target, args);
}

}  // namespace tidewake

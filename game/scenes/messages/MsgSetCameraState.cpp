/*
 * Hands a camera state, its target and its arguments to the play scene's camera controller; in any
 * other scene the request is dropped and not kept for later.
 */
#include "game/services/messages/MsgSetCameraState.h"

#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work(CameraController::eCamera type, engine::Ref<engine::Transform> target, const Zelkor::Args& args) {
    const engine::Ref<PlayScene> play = currentPlayScene();
    if (CameraController* camera = play ? play->cameraController().get() : nullptr)
        camera->setStateCase(type, target, args);
}

const bool kWorkJoined = (MsgSetCameraState::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

#include "game/services/messages/MsgSetCameraState.h"

#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

MsgSetCameraState::MsgSetCameraState(CameraController::eCamera type, engine::Ref<engine::Transform> target,
                                     const Zelkor::Args& args)
    : Msg(0, 0.0f) {
    const engine::Ref<PlayScene> play = currentPlayScene();
    if (CameraController* camera = play ? play->cameraController().get() : nullptr)
        camera->setStateCase(type, target, args);
}

}  // namespace tidewake

/*
 * Blurs or unblurs the camera of the current play or aquarium scene and stops game time while
 * blurred.
 */
#include "game/services/messages/MsgSetActiveBlur.h"

#include "engine/core/Time.h"
#include "game/fishing/camera/CameraController.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work(bool active) {
    engine::Ref<CameraController> camera;
    if (engine::Ref<PlayScene> play = currentPlayScene())
        camera = play->cameraController();
    else if (engine::Ref<AquariumScene> aquarium = currentAquariumScene())
        camera = aquarium->cameraController();
    // A repeated request leaves before the time scale is touched, so unblurring an unblurred
    // camera cannot restart time stopped elsewhere.
    if (!camera || camera->isBlurred() == active) return;
    camera->setActiveBlur(active);
    engine::Time::setTimeScale(active ? 0.0f : 1.0f);
}

const bool kWorkJoined = (MsgSetActiveBlur::Work::join(&work), true);

}  // namespace

}  // namespace tidewake

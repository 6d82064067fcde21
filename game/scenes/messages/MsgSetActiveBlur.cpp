#include "game/services/messages/MsgSetActiveBlur.h"

#include "engine/core/Time.h"
#include "game/fishing/camera/CameraController.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

MsgSetActiveBlur::MsgSetActiveBlur(bool active) : Msg(0, 0.0f), m_active(active) {
    engine::Ref<CameraController> camera;
    if (engine::Ref<PlayScene> play = currentPlayScene())
        camera = play->cameraController();
    else if (engine::Ref<AquariumScene> aquarium = currentAquariumScene())
        camera = aquarium->cameraController();
    if (!camera || camera->isBlurred() == active) return;
    camera->setActiveBlur(active);
    engine::Time::setTimeScale(active ? 0.0f : 1.0f);
}

}  // namespace tidewake

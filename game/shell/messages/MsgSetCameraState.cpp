#include "game/shell/messages/MsgSetCameraState.h"

namespace tidewake {

MsgSetCameraState::MsgSetCameraState(CameraController::eCamera type, engine::Ref<engine::Transform> target,
                                     const Zelkor::Args& args)
    : Msg(0, 0.0f) {
    // The play scene's camera controller (PlayScene) is not on main yet: outside Play nothing happens.
    (void)type;
    (void)target;
    (void)args;
}

}  // namespace tidewake

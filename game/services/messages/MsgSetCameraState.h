#pragma once
// The play camera switches state (in Play): the type, the transform to follow (empty keeps the
// current one) and the state's arguments.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/Args.h"
#include "framework/message/Msg.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

class MsgSetCameraState : public Zelkor::Msg {
public:
    MsgSetCameraState(eCameraCase type, engine::Ref<engine::Transform> target,
                      const Zelkor::Args& args = {});
    // Stores priority and delay only; the game never uses it.
    MsgSetCameraState(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

#pragma once
// The play camera switches state (in Play): the type, the transform to follow (empty keeps the
// current one) and the state's arguments.

#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/Args.h"
#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

class MsgSetCameraState : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgSetCameraState, eCameraCase, engine::Ref<engine::Transform>, const Zelkor::Args&>;

    MsgSetCameraState(eCameraCase type, engine::Ref<engine::Transform> target, const Zelkor::Args& args = {})
        : Msg(0, 0.0f) {
        Work::run(type, std::move(target), args);
    }
    // Stores priority and delay only; the game never uses it.
    MsgSetCameraState(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

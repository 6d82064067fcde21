#pragma once
// In Play: stores the boat's x and the day value, loads the current aquarium behind the scene
// overlay and marks the play state MoveScene. Outside Play it does nothing.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgLoadScenePlayToAquarium : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgLoadScenePlayToAquarium>;

    MsgLoadScenePlayToAquarium() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgLoadScenePlayToAquarium(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

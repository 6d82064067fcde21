#pragma once
// From "Play" to the current aquarium: the player's x and the time of day are kept for the way
// back, the aquarium loads behind the scene overlay and play moves to MoveScene.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgLoadScenePlayToAquarium : public Zelkor::Msg {
public:
    MsgLoadScenePlayToAquarium();
    // Stores priority and delay only; the game never uses it.
    MsgLoadScenePlayToAquarium(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

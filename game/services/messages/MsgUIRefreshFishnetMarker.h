#pragma once
// The hold changed: the play HUD's hold markers refresh.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgUIRefreshFishnetMarker : public Zelkor::Msg {
public:
    MsgUIRefreshFishnetMarker();
    // Stores priority and delay only; the game never uses it.
    MsgUIRefreshFishnetMarker(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

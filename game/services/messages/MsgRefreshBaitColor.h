#pragma once
// The bait's size class changed: in Play the hook's bait takes that size's colour.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/data/enums/eSizeType.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgRefreshBaitColor : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgRefreshBaitColor, eSizeType>;

    explicit MsgRefreshBaitColor(eSizeType type) : Msg(0, 0.0f) { Work::run(type); }
    // Stores priority and delay only; the game never uses it.
    MsgRefreshBaitColor(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

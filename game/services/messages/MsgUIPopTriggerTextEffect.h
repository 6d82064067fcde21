#pragma once
// A rising text on the play HUD (bait damage, a chest taken, a fish's follow step).

#include <cstdint>
#include <string>

#include "framework/core/Args.h"
#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIPopTriggerTextEffect : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIPopTriggerTextEffect, int32_t, const std::string&, const Zelkor::Args&>;

    // type: the effect's kind (Fishing 0, Damage 1); text is formatted with args when there are any.
    MsgUIPopTriggerTextEffect(int32_t type, const std::string& text, const Zelkor::Args& args)
        : Msg(0, 0.0f) {
        Work::run(type, text, args);
    }
    // Stores priority and delay only; the game never uses it.
    MsgUIPopTriggerTextEffect(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

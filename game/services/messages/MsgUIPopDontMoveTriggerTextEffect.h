#pragma once
// The boat pushed past the end of its sailable strip (in Play): the refusal text 2021 rises and
// the fail sound plays.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUIPopDontMoveTriggerTextEffect : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUIPopDontMoveTriggerTextEffect>;

    // The text the effect shows.
    static constexpr int32_t kTextId = 2021;

    MsgUIPopDontMoveTriggerTextEffect() : Msg(0, 0.0f) { Work::run(); }
    // Stores priority and delay only; the game never uses it.
    MsgUIPopDontMoveTriggerTextEffect(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

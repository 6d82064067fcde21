#pragma once
// Turns the camera blur of the play or aquarium scene on or off; the time scale stops while it
// is on. Nothing when the blur already is as asked.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgSetActiveBlur : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgSetActiveBlur, bool>;

    explicit MsgSetActiveBlur(bool active) : Msg(0, 0.0f), m_active(active) { Work::run(active); }
    // Stores priority and delay only; the game never uses it.
    MsgSetActiveBlur(int32_t _priority, float _delay) : Msg(_priority, _delay) {}

    bool active() const { return m_active; }

private:
    bool m_active = false;
};

}  // namespace tidewake

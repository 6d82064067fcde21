#pragma once
// Shows or hides the current scene's main HUD, with a fade or at once.

#include <cstdint>

#include "framework/message/Msg.h"

namespace tidewake {

class MsgUISetActiveMainPanel : public Zelkor::Msg {
public:
    MsgUISetActiveMainPanel(bool active, bool useFade);
    // Stores priority and delay only; the game never uses it.
    MsgUISetActiveMainPanel(int32_t _priority, float _delay) : Msg(_priority, _delay) {}

    bool active() const { return m_active; }
    bool useFade() const { return m_useFade; }

private:
    bool m_active = false;
    bool m_useFade = false;
};

}  // namespace tidewake

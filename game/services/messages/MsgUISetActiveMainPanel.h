#pragma once
// Shows or hides the current scene's main HUD, with a fade or at once.

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUISetActiveMainPanel : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUISetActiveMainPanel, bool, bool>;

    MsgUISetActiveMainPanel(bool active, bool useFade) : Msg(0, 0.0f), m_active(active), m_useFade(useFade) {
        Work::run(active, useFade);
    }
    // Stores priority and delay only; the game never uses it.
    MsgUISetActiveMainPanel(int32_t _priority, float _delay) : Msg(_priority, _delay) {}

    bool active() const { return m_active; }
    bool useFade() const { return m_useFade; }

private:
    bool m_active = false;
    bool m_useFade = false;
};

}  // namespace tidewake

#pragma once
// The play HUD's main panel shows or hides around a cast (in Play).

#include <cstdint>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgWork.h"

namespace tidewake {

class MsgUISetActiveByFishingPanel : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgUISetActiveByFishingPanel, bool, bool>;

    MsgUISetActiveByFishingPanel(bool active, bool useFade) : Msg(0, 0.0f) { Work::run(active, useFade); }
    // Stores priority and delay only; the game never uses it.
    MsgUISetActiveByFishingPanel(int32_t _priority, float _delay) : Msg(_priority, _delay) {}
};

}  // namespace tidewake

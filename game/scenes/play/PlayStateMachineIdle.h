#pragma once
// Free play: the HUD, the first tutorial, fishing Idle.

#include "game/scenes/play/PlayStateMachineCase.h"

namespace tidewake {

class PlayStateMachineIdle : public PlayStateMachineCase {
public:
    using PlayStateMachineCase::PlayStateMachineCase;
    void begin(const Zelkor::Args& args) override;
};

}  // namespace tidewake

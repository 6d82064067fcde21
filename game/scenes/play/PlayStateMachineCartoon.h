#pragma once
// The opening cartoon: day paused, the cartoon music, the cartoon panel.

#include "game/scenes/play/PlayStateMachineCase.h"

namespace tidewake {

class PlayStateMachineCartoon : public PlayStateMachineCase {
public:
    using PlayStateMachineCase::PlayStateMachineCase;
    void begin(const Zelkor::Args& args) override;
};

}  // namespace tidewake

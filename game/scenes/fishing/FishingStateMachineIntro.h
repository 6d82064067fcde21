#pragma once
// Fishing state Intro: waits for the play state machine to switch to Idle after the title intro.

#include "game/scenes/fishing/FishingStateMachineCase.h"

namespace tidewake {

class FishingStateMachineIntro : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const Zelkor::Args& args) override;
};

}  // namespace tidewake

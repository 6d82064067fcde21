#pragma once
// Fishing state Fail: a fish ate the bait. The bait disappears, and 1 s later the line is
// reeled back (ReelReturn).

#include "engine/routine/Routine.h"
#include "game/scenes/fishing/FishingStateMachineCase.h"

namespace tidewake {

class FishingStateMachineFail : public FishingStateMachineCase {
public:
    using FishingStateMachineCase::FishingStateMachineCase;
    void begin(const Zelkor::Args& args) override;

private:
    engine::Routine coDelay();
};

}  // namespace tidewake

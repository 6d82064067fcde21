#pragma once
// The fishing cycle: waiting, sailing, charging the cast, casting, reeling, and landing or
// losing the catch. Its states are FishingStateMachineCase objects registered in addCases.

#include <cstdint>

#include "framework/core/Args.h"
#include "framework/state/StateMachine.h"

namespace tidewake {

class FishingManager;

class FishingStateMachine : public Zelkor::StateMachine {
public:
    enum class eCase : int32_t {
        Intro = 0,
        Idle = 1,
        Move = 2,
        ControlPower = 3,
        Casting = 4,
        Reeling = 5,
        ReelingEnd = 6,
        Fail = 7,
        ReelReturn = 8,
    };

    using StateMachine::initialize;
    // The base's initialize with no arguments (current state -1), then addCases. No state is
    // entered.
    void initialize(FishingManager& fishingMgr);
    // One state object per case, each holding the manager, in the fixed registration order.
    void addCases(FishingManager& fishingMgr);
};

}  // namespace tidewake

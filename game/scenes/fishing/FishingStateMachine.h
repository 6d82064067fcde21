#pragma once
// The fishing cycle: waiting, sailing, charging the cast, casting, reeling, and landing or
// losing the catch. Its states are FishingStateMachineCase objects registered in addCases.

#include <cstdint>

#include "framework/core/Args.h"
#include "framework/state/StateMachine.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

class FishingManager;

class FishingStateMachine : public Zelkor::StateMachine {
public:
    using eCase = eFishingCase;

    using StateMachine::initialize;
    // The base's initialize with no arguments (current state -1), then addCases. No state is
    // entered.
    void initialize(FishingManager& fishingMgr);
    // One state object per case, each holding the manager, in the fixed registration order.
    void addCases(FishingManager& fishingMgr);
};

}  // namespace tidewake

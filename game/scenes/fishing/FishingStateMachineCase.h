#pragma once
// Base of every fishing state: holds the fishing manager.

#include "framework/state/StateMachine.h"

namespace tidewake {

class FishingManager;

class FishingStateMachineCase : public Zelkor::StateMachineCase {
public:
    FishingStateMachineCase(Zelkor::StateMachine& stateMachine, FishingManager& fishingMgr)
        : StateMachineCase(stateMachine), m_fishingMgr(&fishingMgr) {}

protected:
    // The manager outlives its machine and so every state.
    FishingManager* m_fishingMgr;
};

}  // namespace tidewake

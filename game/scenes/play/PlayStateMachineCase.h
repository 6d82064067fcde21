#pragma once
// Base of the play states: they act on their play scene (which owns the machine, so it
// outlives every case).

#include "framework/state/StateMachine.h"

namespace tidewake {

class PlayScene;

class PlayStateMachineCase : public Zelkor::StateMachineCase {
public:
    PlayStateMachineCase(Zelkor::StateMachine& stateMachine, PlayScene& playScene)
        : StateMachineCase(stateMachine), m_playScene(&playScene) {}

protected:
    PlayScene* m_playScene;
};

}  // namespace tidewake

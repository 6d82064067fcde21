#pragma once
// The play scene's upper state machine: the opening cartoon, the title intro with its long
// camera move down to the boat, free play (Idle), and leaving for another scene.

#include <cstdint>

#include "framework/state/StateMachine.h"
#include "game/services/messages/StateCases.h"

namespace tidewake {

class PlayScene;

class PlayStateMachine : public Zelkor::StateMachine {
public:
    using eCase = ePlayCase;

    using Zelkor::StateMachine::initialize;
    // Registers one case of each kind, Intro, Cartoon, Idle and MoveScene in that order.
    void addCases(PlayScene& playScene);
    // The same (no caller in the game).
    void initialize(PlayScene& playScene) { addCases(playScene); }
};

}  // namespace tidewake

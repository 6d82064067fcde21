#pragma once
// A scene change has been asked for; nothing leaves it.

#include "game/scenes/play/PlayStateMachineCase.h"

namespace tidewake {

class PlayStateMachineMoveScene : public PlayStateMachineCase {
public:
    using PlayStateMachineCase::PlayStateMachineCase;
    void begin(const Zelkor::Args& args) override;
};

}  // namespace tidewake

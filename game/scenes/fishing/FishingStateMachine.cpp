// The fishing states, from intro to reeling's end.
#include "game/scenes/fishing/FishingStateMachine.h"

#include <memory>

#include "game/scenes/fishing/FishingStateMachineCasting.h"
#include "game/scenes/fishing/FishingStateMachineControlPower.h"
#include "game/scenes/fishing/FishingStateMachineFail.h"
#include "game/scenes/fishing/FishingStateMachineIdle.h"
#include "game/scenes/fishing/FishingStateMachineIntro.h"
#include "game/scenes/fishing/FishingStateMachineMove.h"
#include "game/scenes/fishing/FishingStateMachineReelReturn.h"
#include "game/scenes/fishing/FishingStateMachineReeling.h"
#include "game/scenes/fishing/FishingStateMachineReelingEnd.h"

namespace tidewake {

void FishingStateMachine::initialize(FishingManager& fishingMgr) {
    // The qualified call picks the base's overload that takes Args; the states are added only
    // after the base has been set up.
    StateMachine::initialize(Zelkor::Args{});
    addCases(fishingMgr);
}

void FishingStateMachine::addCases(FishingManager& fishingMgr) {
    // The type_identity argument carries the state's class into the lambda as a value, since a
    // lambda's template parameter is awkward to name explicitly at the call.
    auto add = [this, &fishingMgr]<class State>(eCase type, std::type_identity<State>) {
        // The enum's number is the key that setCase later looks for, so a case needs its line
        // below before anything switches to it. The machine owns the state, and the state gets
        // references to both the machine and the manager. Some constructors fetch the hook, the
        // dummies or HUD parts right here, so those should exist by now.
        addCase(static_cast<int32_t>(type), std::make_unique<State>(*this, fishingMgr));
    };
    add(eCase::Intro, std::type_identity<FishingStateMachineIntro>{});
    add(eCase::Idle, std::type_identity<FishingStateMachineIdle>{});
    add(eCase::Move, std::type_identity<FishingStateMachineMove>{});
    add(eCase::ControlPower, std::type_identity<FishingStateMachineControlPower>{});
    add(eCase::Casting, std::type_identity<FishingStateMachineCasting>{});
    add(eCase::Reeling, std::type_identity<FishingStateMachineReeling>{});
    add(eCase::ReelingEnd, std::type_identity<FishingStateMachineReelingEnd>{});
    add(eCase::ReelReturn, std::type_identity<FishingStateMachineReelReturn>{});
    add(eCase::Fail, std::type_identity<FishingStateMachineFail>{});
}

}  // namespace tidewake

// The fishing states, from intro to reeling's end.
#include "game/fishing/state/FishingStateMachine.h"

#include <memory>

#include "game/fishing/state/FishingStateMachineCasting.h"
#include "game/fishing/state/FishingStateMachineControlPower.h"
#include "game/fishing/state/FishingStateMachineFail.h"
#include "game/fishing/state/FishingStateMachineIdle.h"
#include "game/fishing/state/FishingStateMachineIntro.h"
#include "game/fishing/state/FishingStateMachineMove.h"
#include "game/fishing/state/FishingStateMachineReelReturn.h"
#include "game/fishing/state/FishingStateMachineReeling.h"
#include "game/fishing/state/FishingStateMachineReelingEnd.h"

namespace tidewake {

// The base machine is initialized with empty arguments before the states are added. Nothing here
// enters a state; that is left to a later call.
void FishingStateMachine::initialize(FishingManager& fishingMgr) {
    StateMachine::initialize(Zelkor::Args{});
    addCases(fishingMgr);
}

void FishingStateMachine::addCases(FishingManager& fishingMgr) {
    // The type_identity argument carries no data; it only lets the compiler deduce State, which
    // avoids the awkward explicit template call on a lambda. Each state is built with this machine
    // and the manager by reference, and its unique_ptr is handed to the machine under the integer
    // value of its eCase.
    auto add = [this, &fishingMgr]<class State>(eCase type, std::type_identity<State>) {
        addCase(static_cast<int32_t>(type), std::make_unique<State>(*this, fishingMgr));
    };
    // A new state needs its own eCase value and a line here, because the key is tied to its class
    // nowhere else in this function.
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

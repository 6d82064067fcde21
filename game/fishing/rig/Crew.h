#pragma once
// The angler's place on the boat: holds the model of the equipped crew member.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/singleton/DisposableBehaviour.h"
#include "game/fishing/rig/CrewModel.h"

namespace tidewake {

class Crew : public Zelkor::DisposableBehaviour {
public:
    engine::Ref<CrewModel> m_crewModel;

    // setCrew(tableId).
    void initialize(int32_t tableId);
    // Replaces the model with the one of the crew row. An id of 0 or less keeps the current
    // model (logged): there is no row to build from.
    void setCrew(int32_t tableId);
    // Builds the row's model template under this object and initialises it.
    void instantiateCrew(int32_t tableId);

    // The model's rod-end body; empty without a model.
    engine::Ref<engine::Rigidbody> rodEndRigidbody() const;
    // Sets the model's callback when there is a model.
    void castingCallback(std::function<void()> callback);
    // Sets the model's callback (the model must exist).
    void setCastingCallback(std::function<void()> callback);
    void setAni(std::string_view name);
    std::string animationName() const;
};

}  // namespace tidewake

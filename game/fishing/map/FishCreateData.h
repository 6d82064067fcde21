#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace tidewake {

class FishHook;

// What a fish is set up with: the hook it reacts to (none in the aquarium), sea or aquarium,
// and the aquarium slot it stands for.
struct FishCreateData {
    enum class eCreateType : int32_t { None = 0, Aquarium = 1 };

    engine::Ref<FishHook> target;
    eCreateType createType = eCreateType::None;
    int32_t slotFishUID = 0;
};

}  // namespace tidewake

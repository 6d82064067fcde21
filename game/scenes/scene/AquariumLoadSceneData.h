// The scenes that put the game together, their load data and the scene manager.
#pragma once
// To "Aquarium": the aquarium to show.

#include <cstdint>

#include "framework/scene/LoadSceneData.h"

namespace tidewake {

class AquariumLoadSceneData : public Zelkor::LoadSceneData {
public:
    int32_t aquariumId = 0;
};

}  // namespace tidewake

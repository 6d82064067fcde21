// The scene service: the scene manager, the scene base, scene loads behind the overlay and their load data.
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

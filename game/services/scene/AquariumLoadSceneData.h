// The scene service: the scene manager, the scene base, the scenes' load data, reminders on pause.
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

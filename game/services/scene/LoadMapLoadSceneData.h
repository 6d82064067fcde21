#pragma once
// To "LoadMap": the map to move to.

#include <cstdint>

#include "framework/scene/LoadSceneData.h"

namespace tidewake {

class LoadMapLoadSceneData : public Zelkor::LoadSceneData {
public:
    int32_t mapId = 0;
};

}  // namespace tidewake

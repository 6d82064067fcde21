#pragma once
// From "Logo", "LoadMap" and "LoadData": a reload after the player's state was replaced.

#include <cstdint>

#include "framework/scene/LoadSceneData.h"

namespace tidewake {

class PlayLoadSceneData : public Zelkor::LoadSceneData {
public:
    bool isReLoad = false;
};

}  // namespace tidewake

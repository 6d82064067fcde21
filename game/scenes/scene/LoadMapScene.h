#pragma once
// "LoadMap": stores the chosen map, puts the boat back at x 0 and loads "Play".

#include "game/services/scene/GameScene.h"

namespace tidewake {

class LoadMapScene : public GameScene {
protected:
    void initialize() override;
};

}  // namespace tidewake

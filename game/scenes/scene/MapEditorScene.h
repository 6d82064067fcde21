#pragma once
// "MapEditor": goes straight back to "Start".

#include "game/services/scene/GameScene.h"

namespace tidewake {

class MapEditorScene : public GameScene {
protected:
    void initialize() override;
};

}  // namespace tidewake

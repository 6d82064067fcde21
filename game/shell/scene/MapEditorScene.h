#pragma once
// "MapEditor": goes straight back to "Start".

#include "game/shell/scene/GameScene.h"

namespace tidewake {

class MapEditorScene : public GameScene {
protected:
    void initialize() override;
};

}  // namespace tidewake

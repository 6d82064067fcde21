#pragma once
// "LoadData": clears the timed works, reads the player's state again (the stored records on a
// reload, a restore record, or a cloud blob) and loads "Play".

#include "game/services/scene/GameScene.h"

namespace tidewake {

class LoadDataScene : public GameScene {
protected:
    void initialize() override;
};

}  // namespace tidewake
